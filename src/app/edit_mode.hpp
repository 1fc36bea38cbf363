// The program's edit modes: the island editor in a window, or driven by JSON requests.
#pragma once

#include <filesystem>

#include "app/run_options.hpp"

namespace hexisle {

class EditControl;

struct EditorWindowSettings {
    int width = 1280;
    int height = 720;
    bool sizeAsked = false;
    // Set: offscreen, draw one frame, write it here as a PNG and return.
    std::filesystem::path screenshot;
    std::filesystem::path previewStore;  // the preview's settings store
};

// The editor's window on `control`'s island; returns the window's exit code.
[[nodiscard]] int RunEditorWindow(EditControl& control, const EditorWindowSettings& settings);

// Opens options.edit; returns the exit code (1 for a file that cannot be opened as JSON).
[[nodiscard]] int RunEditMode(const RunOptions& options);

}  // namespace hexisle
