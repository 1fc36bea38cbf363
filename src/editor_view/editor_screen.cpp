// The editor window's state and input: preview upkeep, camera, pointer tools, keys, play-test.
#include "editor_view/editor_screen.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_scancode.h>
#include <imgui.h>

#include "editor/hex_edits.hpp"
#include "editor_view/hex_picking.hpp"
#include "platform/camera/camera.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

// Under this many points of travel a press and release is a click, not a drag.
constexpr float kClickSlop = 4.f;
constexpr ImU32 kSelectedColour = IM_COL32(255, 230, 60, 255);
constexpr ImU32 kPathColour = IM_COL32(90, 200, 255, 255);

// The window's Dear ImGui backend keeps keys by the window system's scancodes.
bool Pressed(SDL_Scancode key) {
    // The false turns key repeat off, so holding Ctrl+Z undoes one step, not many.
    return ImGui::IsKeyPressed(static_cast<int>(key), false);
}

// Window points count down from the top, screen pixels up from the bottom, and the two may differ
// in scale. With a 1280 by 720 window on a 2560 by 1440 screen, (320, 180) becomes (640, 1080).
// ToWindow does the reverse.
glm::vec2 ToScreenPoint(World& world, ImVec2 window) {
    const Screen& screen = world.System<Screen>();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {window.x * static_cast<float>(screen.width()) / size.x,
            (size.y - window.y) * static_cast<float>(screen.height()) / size.y};
}

std::optional<ImVec2> ToWindow(World& world, const Camera& camera, glm::vec3 point) {
    const glm::vec3 screenPoint = camera.WorldToScreenPoint(point);
    // A point at or behind the camera would still project to some place in the window, so it is
    // refused.
    if (screenPoint.z <= 0.f)
        return std::nullopt;
    const Screen& screen = world.System<Screen>();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return ImVec2(screenPoint.x * size.x / static_cast<float>(screen.width()),
                  size.y - screenPoint.y * size.y / static_cast<float>(screen.height()));
}

void OutlineCell(World& world, const Camera& camera, GridCell cell, float cellSize, ImU32 colour) {
    const glm::vec3 centre = HexCellCentre(cell.q, cell.r, cellSize);
    ImVec2 corners[6];
    for (int i = 0; i < 6; ++i) {
        // Corners lie at 30, 90, 150 degrees and so on, which puts one straight along z, as the
        // pointy-top grid needs.
        const float angle = glm::radians(60.f * static_cast<float>(i) + 30.f);
        // The scale applies to the height as well: at cell size 1 the outline is drawn 0.95 from
        // the centre and lifted by 0.095.
        const std::optional<ImVec2> at =
            ToWindow(world, camera,
                     centre + glm::vec3(std::cos(angle), 0.1f, std::sin(angle)) * cellSize * 0.95f);
        if (!at)
            return;
        corners[i] = *at;
    }
    // The background list lies beneath all windows, so outlines never cover the panels.
    ImGui::GetBackgroundDrawList()->AddPolyline(corners, 6, colour, ImDrawFlags_Closed, 3.f);
}

}  // namespace

EditorScreen::EditorScreen(EditControl& control, const std::filesystem::path& previewStore)
    : control_(control), preview_(previewStore) {
    // Shown before FrameIsland, which reads the island from preview_. Without a loadable island
    // framed_ stays false, and BeforeDraw frames the first one that comes.
    if (const auto island = control_.island().island())
        preview_.Show(island);
    FrameIsland();
}

void EditorScreen::FrameIsland() {
    const IslandData* island = preview_.island();
    if (!island || island->hexes.empty())
        return;
    glm::vec3 sum{0.f};
    for (const HexData& hex : island->hexes)
        sum += HexCellCentre(hex.q, hex.r, island->cellSize);
    // The mean of the hex centres, with the farthest centre as radius: two hexes 4 apart give a
    // radius of 2, a single hex gives 0.
    const glm::vec3 centre = sum / static_cast<float>(island->hexes.size());
    float radius = 0.f;
    for (const HexData& hex : island->hexes)
        radius =
            std::max(radius, glm::distance(centre, HexCellCentre(hex.q, hex.r, island->cellSize)));
    camera_.Frame(centre, radius);
    framed_ = true;
}

Json EditorScreen::Ask(const Json& request) {
    Json answer = control_.Run(request);
    // Each request overwrites the status, so a success clears the error left by an earlier one.
    status_ = answer.value("ok", false) ? std::string() : answer.value("error", std::string());
    return answer;
}

void EditorScreen::BeforeDraw(World& world) {
    if (playing_)
        return;
    const auto island = control_.island().island();
    // Pointers are compared, not contents: a new island object means a rebuild. While the document
    // yields no island, the last one shown stays in view. The camera is framed only once, so later
    // edits do not move it.
    if (island && island.get() != preview_.island()) {
        preview_.Show(island);
        if (!framed_)
            FrameIsland();
    }
    world.clock().SetTimeScale(0.f);
    if (Camera* camera = Camera::Main(world))
        camera_.Apply(camera->transform());
}

void EditorScreen::StartPlayTest() {
    const auto island = control_.island().island();
    if (!island) {
        status_ = "the island has problems and cannot be played";
        return;
    }
    preview_.Show(island, PreviewView::Game);
    // Needed after Show, which leaves the clock at zero.
    preview_.world().clock().SetTimeScale(1.f);
    playing_ = true;
}

void EditorScreen::EndPlayTest() {
    playing_ = false;
    // Rebuilt here because StartPlayTest showed the same island object, so BeforeDraw's pointer
    // check would see no change and leave the played scene standing.
    if (const auto island = control_.island().island())
        preview_.Show(island);
}

void EditorScreen::Overlay() {
    // Keys come first, so F5 or Escape already decides which overlay this frame draws.
    HandleKeys();
    if (playing_) {
        DrawPlayBanner();
        return;
    }
    DrawToolBar();
    DrawHexPanel();
    DrawRegionsPanel();
    DrawPropsPanel();
    DrawProblemsPanel();
    DrawBalancePanel();
    DrawMarks();
    HandlePointer();
}

void EditorScreen::HandleKeys() {
    const ImGuiIO& io = ImGui::GetIO();
    if (playing_) {
        if (Pressed(SDL_SCANCODE_ESCAPE))
            EndPlayTest();
        return;
    }
    if (Pressed(SDL_SCANCODE_F5))
        StartPlayTest();
    // While a text field has the keyboard, Ctrl+Z and the others belong to it. F5 is tested above,
    // so it works there too.
    if (io.WantTextInput || !io.KeyCtrl)
        return;
    if (Pressed(SDL_SCANCODE_Z))
        (void)Ask({{"cmd", "undo"}});
    if (Pressed(SDL_SCANCODE_Y))
        (void)Ask({{"cmd", "redo"}});
    if (Pressed(SDL_SCANCODE_S))
        (void)Ask({{"cmd", "save"}});
}

void EditorScreen::HandlePointer() {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantCaptureMouse)
        return;
    if (io.MouseWheel != 0.f)
        camera_.Zoom(io.MouseWheel);
    const ImVec2 delta = io.MouseDelta;
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Right))
        camera_.Orbit({delta.x, delta.y});
    // Panning starts at the same distance at which a release stops being a click, so a small slip
    // of the hand does not move the camera.
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Left, kClickSlop) ||
        ImGui::IsMouseDragging(ImGuiMouseButton_Middle))
        camera_.Pan({delta.x, delta.y});
    if (!ImGui::IsMouseReleased(ImGuiMouseButton_Left))
        return;
    // The zero threshold makes Dear ImGui report even the smallest travel. A travel of (3, 4) is 5
    // points and counts as a drag; (2, 3) is about 3.6 and uses the tool.
    const ImVec2 travel = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0.f);
    if (std::hypot(travel.x, travel.y) > kClickSlop)
        return;
    Camera* camera = Camera::Main(world());
    const IslandData* island = preview_.island();
    if (!camera || !island)
        return;
    if (const std::optional<GridCell> cell =
            PickCell(*camera, ToScreenPoint(world(), io.MousePos), island->cellSize))
        UseTool(*cell);
}

void EditorScreen::UseTool(GridCell cell) {
    const Json at = CellJson(cell);
    switch (tool_) {
        case EditorTool::Select:
            (void)Ask({{"cmd", "select"}, {"at", at}});
            break;
        case EditorTool::AddHex:
            (void)Ask({{"cmd", "add_hex"}, {"at", at}});
            break;
        case EditorTool::RemoveHex:
            (void)Ask({{"cmd", "remove_hex"}, {"at", at}});
            break;
        case EditorTool::PaintRegion: {
            Json set = {{"region", paintRegion_.empty() ? Json() : Json(paintRegion_)}};
            // Painting a region on a hex whose type is "none" also gives it the State_Farm type,
            // within the same request. Painting with no region chosen sends null and leaves the
            // type alone.
            const Json* hex = FindHex(control_.island().document(), cell);
            if (hex && !paintRegion_.empty() && hex->value("hexType", "none") == "none")
                set["hexType"] = "State_Farm";
            (void)Ask({{"cmd", "set_hex"}, {"at", at}, {"set", set}});
            break;
        }
        case EditorTool::PlaceKit:
            // Takes two clicks: the first remembers the site, the second sends it with the cell to
            // place on. The site is forgotten whether or not the request succeeds.
            if (!kitSite_) {
                kitSite_ = cell;
            } else {
                (void)Ask({{"cmd", "place_kit"}, {"for", CellJson(*kitSite_)}, {"on", at}});
                kitSite_.reset();
            }
            break;
        case EditorTool::DrawTrack:
            // Only collected here; the hex panel's "Lay track" sends the path. A cell clicked
            // twice is listed twice.
            trackPath_.push_back(cell);
            break;
        case EditorTool::PlaceProp:
            (void)Ask({{"cmd", "create_prop"}, {"at", at}});
            break;
    }
}

void EditorScreen::DrawMarks() {
    Camera* camera = Camera::Main(world());
    const IslandData* island = preview_.island();
    if (!camera || !island)
        return;
    if (const auto& selected = control_.selected())
        OutlineCell(world(), *camera, *selected, island->cellSize, kSelectedColour);
    for (const GridCell cell : trackPath_)
        OutlineCell(world(), *camera, cell, island->cellSize, kPathColour);
    if (kitSite_)
        OutlineCell(world(), *camera, *kitSite_, island->cellSize, kPathColour);
}

void EditorScreen::SetHex(GridCell cell, const std::string& key, Json value) {
    (void)Ask({{"cmd", "set_hex"}, {"at", CellJson(cell)}, {"set", {{key, std::move(value)}}}});
}

}  // namespace hexisle
