// The editor window's panels: tool bar, the selected hex's properties, regions, decorations,
// the loader's problems and the balancing run's chart.
#include <array>
#include <string>
#include <vector>

#include <imgui.h>

#include "content/island_names.hpp"
#include "editor/hex_edits.hpp"
#include "editor/props_creator.hpp"
#include "editor_view/editor_screen.hpp"

namespace hexisle {
namespace {

// Draws the editor's windows afresh each frame from the island's JSON document and, apart from the
// display size, takes everything else from EditorScreen's members. An edit to the island is not
// made here: a widget builds a command and passes it to Ask, which runs it through control_ and
// keeps any error in status_ for the tool bar. What belongs to the window alone, such as the tool,
// the chosen region, the picked path or half-typed names, is set directly. Overlay calls the
// panels in turn, and each closes its window with ImGui::End on every path out, early returns
// included.
constexpr float kPanelWidth = 330.f;
constexpr float kToolBarHeight = 64.f;
constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

constexpr std::array<std::pair<EditorTool, const char*>, 7> kTools{{
    {EditorTool::Select, "Select"},
    {EditorTool::AddHex, "Add hex"},
    {EditorTool::RemoveHex, "Remove hex"},
    {EditorTool::PaintRegion, "Paint region"},
    {EditorTool::PlaceKit, "Place kit"},
    {EditorTool::DrawTrack, "Draw track"},
    {EditorTool::PlaceProp, "Place decoration"},
}};

// Must come before the window's Begin, because Dear ImGui applies these settings to the next
// window begun. ImGuiCond_Always repeats them every frame, so the panels follow a resized display.
void Place(ImVec2 at, ImVec2 size) {
    ImGui::SetNextWindowPos(at, ImGuiCond_Always);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
}

// A text field kept in `text`; true when Enter was pressed in it.
bool TextField(const char* label, std::string& text, const char* hint = "") {
    std::array<char, 256> buffer{};
    // At most 255 bytes are copied into the zeroed buffer, so a terminator always remains and
    // longer text is cut.
    text.copy(buffer.data(), buffer.size() - 1);
    const bool entered = ImGui::InputTextWithHint(label, hint, buffer.data(), buffer.size(),
                                                  ImGuiInputTextFlags_EnterReturnsTrue);
    // Written back every frame, not just on Enter, so a caller's member string keeps half-typed
    // text between frames. A caller that passes a fresh copy from the document has to act on the
    // returned true, or the typing goes nowhere.
    text = buffer.data();
    return entered;
}

// A combo over an enumeration's file names; gives the chosen one when it changed.
template <class Names>
std::optional<std::string> NameCombo(const char* label, const std::string& current,
                                     const Names& names) {
    std::optional<std::string> chosen;
    if (ImGui::BeginCombo(label, current.c_str())) {
        for (const auto& [value, name] : names)
            if (ImGui::Selectable(std::string(name).c_str(), name == current))
                chosen = std::string(name);
        ImGui::EndCombo();
    }
    // Picking the entry that is already current gives nothing, so callers send no request for it.
    return chosen && *chosen != current ? chosen : std::nullopt;
}

// Like NameCombo, but over names from the document, where the empty string is a real entry shown
// as "(none)". Callers must tell the two empty results apart: nullopt means no change, while an
// optional holding "" means that "(none)" was picked.
std::optional<std::string> ListCombo(const char* label, const std::string& current,
                                     const std::vector<std::string>& names) {
    std::optional<std::string> chosen;
    if (ImGui::BeginCombo(label, current.empty() ? "(none)" : current.c_str())) {
        for (const std::string& name : names)
            if (ImGui::Selectable(name.empty() ? "(none)" : name.c_str(), name == current))
                chosen = name;
        ImGui::EndCombo();
    }
    return chosen && *chosen != current ? chosen : std::nullopt;
}

// A missing list, or one that is not an array, gives no names. Elements that are not objects are
// passed over, and an object without a name contributes an empty string.
std::vector<std::string> NamesOf(const Json& document, const char* list) {
    std::vector<std::string> names;
    if (document.contains(list) && document[list].is_array())
        for (const Json& element : document[list])
            if (element.is_object())
                names.push_back(element.value("name", std::string()));
    return names;
}

}  // namespace

void EditorScreen::DrawToolBar() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    Place({0.f, 0.f}, {display.x, kToolBarHeight});
    ImGui::Begin("Tools", nullptr, kPanelFlags | ImGuiWindowFlags_NoTitleBar);
    for (const auto& [tool, name] : kTools) {
        if (ImGui::RadioButton(name, tool_ == tool))
            tool_ = tool;
        ImGui::SameLine();
    }
    // The loop ends with SameLine, so without this the Undo button would join the row of tools.
    ImGui::NewLine();
    const EditedIsland& island = control_.island();
    // Every BeginDisabled needs its EndDisabled, whatever the condition, so the pair stays outside
    // the button's if.
    ImGui::BeginDisabled(!island.history().canUndo());
    if (ImGui::Button("Undo"))
        (void)Ask({{"cmd", "undo"}});
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::BeginDisabled(!island.history().canRedo());
    if (ImGui::Button("Redo"))
        (void)Ask({{"cmd", "redo"}});
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::BeginDisabled(!island.valid());
    if (ImGui::Button("Save"))
        (void)Ask({{"cmd", "save"}});
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::SetNextItemWidth(160.f);
    // The comma operator puts the button on the field's row and yields its press, so Enter and a
    // click lead to the same save. An empty path sends nothing.
    if (TextField("##saveas", saveAsPath_) || (ImGui::SameLine(), ImGui::Button("Save as")))
        if (!saveAsPath_.empty())
            (void)Ask({{"cmd", "save"}, {"file", saveAsPath_}});
    ImGui::SameLine();
    if (ImGui::Button("Play (F5)"))
        StartPlayTest();
    ImGui::SameLine();
    if (ImGui::Button("Balance")) {
        // "out" is added only when a chart folder was typed; the answer's "temporary" flag later
        // tells DrawBalancePanel which message to show.
        Json request = {{"cmd", "balance"}};
        if (!chartFolder_.empty())
            request["out"] = chartFolder_;
        // The whole answer is kept, since DrawBalancePanel redraws from it on each later frame. A
        // failed run replaces an earlier result too, and so takes the chart off the screen.
        balance_ = Ask(request);
    }
    ImGui::SameLine();
    ImGui::SetNextItemWidth(120.f);
    (void)TextField("##chartfolder", chartFolder_, "chart folder");
    ImGui::SameLine();
    if (ImGui::Button("Write SaveMap"))
        (void)Ask({{"cmd", "describe_map"}});
    ImGui::SameLine();
    // An error from the last request takes precedence over the valid or problems text, and stays
    // until a request succeeds, because Ask then empties status_. The star marks unsaved changes.
    ImGui::Text("%s%s  %s", island.file().filename().c_str(), island.unsaved() ? " *" : "",
                status_.empty() ? (island.valid() ? "valid" : "has problems") : status_.c_str());
    ImGui::End();
}

void EditorScreen::DrawHexPanel() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    Place({display.x - kPanelWidth, kToolBarHeight}, {kPanelWidth, display.y * 0.5f});
    ImGui::Begin("Hex", nullptr, kPanelFlags);
    // Cleared before the early return below, so shownHex() is empty whenever the panel shows no
    // hex.
    shownHex_.reset();
    const auto& selected = control_.selected();
    // Null both when nothing is selected and when the selected cell holds no hex; the hint is
    // shown in either case.
    const Json* hex = selected ? FindHex(control_.island().document(), *selected) : nullptr;
    if (!hex) {
        ImGui::TextWrapped("Pick the Select tool and click a hex to see its properties.");
        ImGui::End();
        return;
    }
    const GridCell cell = *selected;
    shownHex_ = cell;
    // Pushed only after the early return, so the single PopItemWidth at the end balances it.
    ImGui::PushItemWidth(150.f);
    ImGui::Text("Hex (%d, %d)  %s", cell.q, cell.r, hex->value("name", std::string()).c_str());
    const Json& document = control_.island().document();
    std::vector<std::string> regions = NamesOf(document, "regions");
    // The empty entry in front gives ListCombo its "(none)" choice.
    regions.insert(regions.begin(), std::string());
    // Choosing "(none)" sends a JSON null as the region, not an empty string.
    if (auto region = ListCombo("region", hex->value("region", std::string()), regions))
        SetHex(cell, "region", region->empty() ? Json() : Json(*region));
    // The fallback is only what the combo shows for a hex without the key; it is not written to
    // the document unless another value is picked.
    if (auto kind = NameCombo("hexType", hex->value("hexType", "none"), kHexTypeNames))
        SetHex(cell, "hexType", *kind);
    if (auto build = NameCombo("buildType", hex->value("buildType", "none"), kBuildTypeNames))
        SetHex(cell, "buildType", *build);
    std::vector<std::string> tables = NamesOf(document, "upgradeTables");
    tables.insert(tables.begin(), std::string());
    if (auto table = ListCombo("upgrades", hex->value("upgrades", std::string()), tables))
        SetHex(cell, "upgrades", table->empty() ? Json() : Json(*table));
    if (auto state = NameCombo("hexState", hex->value("hexState", "Hided"), kHexStateNames))
        SetHex(cell, "hexState", *state);
    // The three whole-number properties share one widget, each with the value shown when its key
    // is absent. Only the first pair spells out its type; the others take it from there. The value
    // is read again from the document each frame, so an edit counts only when InputInt reports it.
    for (const auto& [key, fallback] : {std::pair<const char*, int>{"costPurchase", 5},
                                        {"costBuildPurchase", 5},
                                        {"currentLevel", 0}}) {
        int value = hex->value(key, fallback);
        if (ImGui::InputInt(key, &value, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue))
            SetHex(cell, key, value);
    }
    float time = hex->value("timePurchase", 3.f);
    if (ImGui::InputFloat("timePurchase", &time, 0.5f, 1.f, "%.2f",
                          ImGuiInputTextFlags_EnterReturnsTrue))
        SetHex(cell, "timePurchase", static_cast<double>(time));
    // The section stays while a path is left over, so cells picked earlier can still be laid or
    // forgotten after changing tools.
    if (tool_ == EditorTool::DrawTrack || !trackPath_.empty()) {
        ImGui::Separator();
        ImGui::TextUnformatted("Track");
        TextField("name", trackName_);
        TextField("resType", trackResource_);
        ImGui::Text("%zu hexes picked", trackPath_.size());
        if (ImGui::Button("Lay track")) {
            // The cells go out in the order they were clicked, as UseTool appends them.
            Json path = Json::array();
            for (const GridCell picked : trackPath_)
                path.push_back(CellJson(picked));
            // The path is cleared only when the request succeeds, so after a refusal the designer
            // can change the name or resource and try again without picking the hexes anew.
            if (Ask({{"cmd", "draw_track"},
                     {"name", trackName_},
                     {"path", path},
                     {"resType", trackResource_}})["ok"])
                trackPath_.clear();
        }
        ImGui::SameLine();
        if (ImGui::Button("Forget path"))
            trackPath_.clear();
    }
    ImGui::PopItemWidth();
    ImGui::End();
}

void EditorScreen::DrawRegionsPanel() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    Place({0.f, kToolBarHeight}, {kPanelWidth - 40.f, display.y * 0.55f});
    ImGui::Begin("Regions", nullptr, kPanelFlags);
    const Json& document = control_.island().document();
    // A copy taken before any request of this frame, so the loops below run over a fixed list even
    // when a button changes the regions.
    const std::vector<std::string> names = NamesOf(document, "regions");
    // Choosing a region here also makes it the one the Paint region tool applies.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (ImGui::Selectable(names[i].c_str(), names[i] == chosenRegion_))
            chosenRegion_ = paintRegion_ = names[i];
    TextField("new", newRegion_);
    ImGui::SameLine();
    // The button stands first in the condition because it is drawn by being called; behind a
    // failed test it would vanish. On success the new region becomes the chosen one and the
    // exchange empties the field.
    if (ImGui::Button("Add") && !newRegion_.empty() &&
        Ask({{"cmd", "add_region"}, {"name", newRegion_}})["ok"])
        chosenRegion_ = paintRegion_ = std::exchange(newRegion_, std::string());
    // Nothing chosen, or a chosen name no longer in the list, ends the panel here. A region added
    // just above is not in names yet, so its details appear on the next frame.
    const auto found = std::find(names.begin(), names.end(), chosenRegion_);
    if (found == names.end()) {
        ImGui::End();
        return;
    }
    const int index = static_cast<int>(found - names.begin());
    const Json& region = document["regions"][static_cast<std::size_t>(index)];
    ImGui::Separator();
    ImGui::TextUnformatted(chosenRegion_.c_str());
    // A fresh copy each frame: typing changes only this string, and the document learns of it when
    // Enter sends set_region.
    std::string title = region.value("title", std::string());
    if (TextField("title", title))
        (void)Ask({{"cmd", "set_region"}, {"name", chosenRegion_}, {"set", {{"title", title}}}});
    bool opened = region.value("opened", false);
    if (ImGui::Checkbox("opened from the start", &opened))
        (void)Ask({{"cmd", "set_region"}, {"name", chosenRegion_}, {"set", {{"opened", opened}}}});
    // Copied, so the checkboxes below compare with the same list after one of them has sent a
    // request.
    const Json successors = region.value("successors", Json::array());
    ImGui::TextUnformatted("opens:");
    for (const std::string& other : names) {
        if (other == chosenRegion_)
            continue;
        bool follows =
            std::find(successors.begin(), successors.end(), Json(other)) != successors.end();
        // The label is hidden by "##" but still makes the widget's identity, so each region's name
        // is needed in it to keep the boxes apart.
        if (ImGui::Checkbox(("##follows" + other).c_str(), &follows)) {
            // The request replaces the whole list, rebuilt in the order of the regions. With
            // regions A, B, C, D, A chosen and successors [D], ticking B gives [B, D]; names that
            // match no region drop out.
            Json changed = Json::array();
            for (const std::string& name : names)
                if (name == other ? follows
                                  : std::find(successors.begin(), successors.end(), Json(name)) !=
                                        successors.end())
                    changed.push_back(name);
            (void)Ask({{"cmd", "set_region"},
                       {"name", chosenRegion_},
                       {"set", {{"successors", changed}}}});
        }
        ImGui::SameLine();
        ImGui::TextUnformatted(other.c_str());
    }
    const Json point = region.value("cameraPoint", Json::array({0.0, 0.0, 0.0}));
    // A stored cameraPoint must hold at least three numbers; the zeros stand in only when the key
    // is absent.
    float camera[3] = {point[0].get<float>(), point[1].get<float>(), point[2].get<float>()};
    if (ImGui::InputFloat3("camera", camera, "%.2f", ImGuiInputTextFlags_EnterReturnsTrue))
        (void)Ask({{"cmd", "set_region"},
                   {"name", chosenRegion_},
                   {"set", {{"cameraPoint", {camera[0], camera[1], camera[2]}}}}});
    // The index sent is the target position: for the third region, index 2, Up sends 1 and Down
    // sends 3. At either end the button is still drawn but sends nothing.
    if (ImGui::Button("Up") && index > 0)
        (void)Ask({{"cmd", "move_region"}, {"name", chosenRegion_}, {"index", index - 1}});
    ImGui::SameLine();
    if (ImGui::Button("Down") && index + 1 < static_cast<int>(names.size()))
        (void)Ask({{"cmd", "move_region"}, {"name", chosenRegion_}, {"index", index + 1}});
    ImGui::SameLine();
    // chosenRegion_ keeps the removed name; on the next frame the search above no longer finds it
    // and the details close.
    if (ImGui::Button("Remove"))
        (void)Ask({{"cmd", "remove_region"}, {"name", chosenRegion_}});
    // The chosen and painted names follow the rename, otherwise the details would close and
    // painting would go on with the old name.
    if (TextField("rename", renameTo_) && !renameTo_.empty() &&
        Ask({{"cmd", "rename_region"}, {"name", chosenRegion_}, {"to", renameTo_}})["ok"])
        chosenRegion_ = paintRegion_ = std::exchange(renameTo_, std::string());
    ImGui::End();
}

void EditorScreen::DrawPropsPanel() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Begins where the Regions panel ends and takes the rest of the height. On a display 1000
    // high, Regions covers 64 to 614 and this panel 614 to 1000.
    Place({0.f, kToolBarHeight + display.y * 0.55f},
          {kPanelWidth - 40.f, display.y * 0.45f - kToolBarHeight});
    ImGui::Begin("Decorations", nullptr, kPanelFlags);
    PropsCreator& props = control_.props();
    const std::vector<std::string> propRef = PropsCreator::PropRef(control_.island().document());
    // The position in PropRef is the number sent as "ind" and compared with props.ind(), so the
    // list must be shown in its own order.
    for (int i = 0; i < static_cast<int>(propRef.size()); ++i)
        if (ImGui::RadioButton(propRef[static_cast<std::size_t>(i)].c_str(), props.ind() == i))
            (void)Ask({{"cmd", "choose_prop"}, {"ind", i}});
    ImGui::Text("ind %d, turned %d degrees", props.ind(), props.propTempAngle());
    if (ImGui::Button("Turn left"))
        (void)Ask({{"cmd", "turn_prop_left"}});
    ImGui::SameLine();
    if (ImGui::Button("Turn right"))
        (void)Ask({{"cmd", "turn_prop_right"}});
    ImGui::SameLine();
    if (ImGui::Button("Clear all"))
        (void)Ask({{"cmd", "clear_props"}});
    ImGui::TextDisabled("Place decoration: click a hex");
    ImGui::End();
}

void EditorScreen::DrawProblemsPanel() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    Place({display.x - kPanelWidth, kToolBarHeight + display.y * 0.5f},
          {kPanelWidth, display.y * 0.5f - kToolBarHeight});
    ImGui::Begin("Problems", nullptr, kPanelFlags);
    const std::vector<IslandProblem>& problems = control_.island().problems();
    if (problems.empty())
        ImGui::TextUnformatted("None: the island can be saved and played.");
    // The texts are passed as arguments, not as the format, so a percent sign in a problem prints
    // as it is.
    for (const IslandProblem& problem : problems)
        ImGui::TextWrapped("%s: %s", problem.path.c_str(), problem.problem.c_str());
    ImGui::End();
}

void EditorScreen::DrawBalancePanel() {
    // Hidden until a balancing run has succeeded, and again once balance_ is reset or holds a
    // failed answer.
    if (!balance_.is_object() || !balance_.value("ok", false))
        return;
    const Json& run = balance_["balance"];
    // FirstUseEver sets only the starting place, so unlike the fixed panels this window can be
    // moved and resized.
    ImGui::SetNextWindowPos({kPanelWidth, kToolBarHeight + 10.f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({420.f, 300.f}, ImGuiCond_FirstUseEver);
    bool open = true;
    ImGui::Begin("Balance: casual, seed 1", &open);
    if (run.contains("casual")) {
        const Json& casual = run["casual"];
        std::vector<float> hexes;
        // Only the second number of each point is plotted. PlotLines spaces its values evenly, so
        // the horizontal axis counts samples and does not show the first number.
        for (const Json& point : casual.value("hexes", Json::array()))
            hexes.push_back(point[1].get<float>());
        // FLT_MAX asks Dear ImGui to take the top of the scale from the data, while the bottom is
        // held at zero.
        ImGui::PlotLines("hexes", hexes.data(), static_cast<int>(hexes.size()), 0,
                         "hexes bought over the run", 0.f, FLT_MAX, {390.f, 120.f});
        for (const auto& [name, minute] : casual["regionsOpened"].items())
            ImGui::Text("%-14s opened at %6.1f min", name.c_str(), minute.get<double>());
        // dump prints any JSON value, so a null shows as "null" where reading a number would
        // throw.
        ImGui::Text("complete at %s", casual["completeMinute"].dump().c_str());
    }
    const std::string chart = run.value("chart", std::string());
    if (run.value("temporary", true))
        ImGui::TextWrapped(
            "chart %s (removed when the editor closes; name a chart folder in the "
            "tool bar to keep it)",
            chart.c_str());
    else
        ImGui::TextWrapped("chart written to %s", chart.c_str());
    ImGui::End();
    // Reset only after the window is finished, because run is a reference into balance_.
    if (!open)
        balance_ = Json();
}

void EditorScreen::DrawPlayBanner() {
    ImGui::SetNextWindowPos({10.f, 10.f}, ImGuiCond_Always);
    // NoInputs lets the pointer pass through the banner to the game beneath.
    ImGui::Begin("Play-test", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoInputs);
    ImGui::TextUnformatted("Play-test on a fresh store: Escape returns to the editor");
    ImGui::End();
}

}  // namespace hexisle
