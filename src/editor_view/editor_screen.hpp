// EditorScreen: the island editor in a window: the preview of the island, the free camera, the
// tools the pointer works with, the panels, and the play-test. Every change it makes is a
// request of the scriptable side, so the window and a script edit alike.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/edit_control.hpp"
#include "editor_view/editor_camera.hpp"
#include "editor_view/preview_world.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

class Camera;

enum class EditorTool { Select, AddHex, RemoveHex, PaintRegion, PlaceKit, DrawTrack, PlaceProp };

class EditorScreen {
  public:
    // The preview's store lives in `previewStore`.
    EditorScreen(EditControl& control, const std::filesystem::path& previewStore);

    [[nodiscard]] World& world() noexcept { return preview_.world(); }
    // After each world step: the preview rebuilt when the island changed, its clock held and
    // the editor's camera put in place (during a play-test the game has both).
    void BeforeDraw(World& world);
    // The panels, the pointer's tools and the keys, in the frame's Dear ImGui pass.
    void Overlay();

    // Runs a request as the panels do; the answer's error shows in the status line.
    Json Ask(const Json& request);
    [[nodiscard]] bool playing() const noexcept { return playing_; }
    // The hex whose properties the panel showed in the last frame.
    [[nodiscard]] const std::optional<GridCell>& shownHex() const noexcept { return shownHex_; }
    void StartPlayTest();
    void EndPlayTest();

  private:
    void FrameIsland();
    void HandlePointer();
    void HandleKeys();
    void UseTool(GridCell cell);
    void DrawMarks();
    void DrawToolBar();
    void DrawHexPanel();
    void DrawRegionsPanel();
    void DrawPropsPanel();
    void DrawProblemsPanel();
    void DrawBalancePanel();
    void DrawPlayBanner();
    void SetHex(GridCell cell, const std::string& key, Json value);

    EditControl& control_;
    PreviewWorld preview_;
    EditorCamera camera_;
    EditorTool tool_ = EditorTool::Select;
    std::string paintRegion_;
    std::optional<GridCell> kitSite_;
    std::vector<GridCell> trackPath_;
    std::string trackName_ = "Track";
    std::string trackResource_ = "Bread";
    std::string newRegion_;
    std::string renameTo_;
    std::string chosenRegion_;
    std::string saveAsPath_;
    std::string chartFolder_;  // empty: the chart goes among the temporary files
    std::string status_;
    std::optional<GridCell> shownHex_;
    Json balance_;
    bool playing_ = false;
    bool framed_ = false;
};

}  // namespace hexisle
