// Opening the island file for editing and handing it to the scriptable side or the window.
#include "app/edit_mode.hpp"

#include <iostream>

#include "app/editor_game_runs.hpp"
#include "app/editor_runs_folder.hpp"
#include "desktop/window_run.hpp"
#include "editor/edit_control.hpp"
#include "editor/edit_error.hpp"
#include "editor_view/editor_screen.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// One frame is enough: the preview is built before the window opens.
constexpr float kScreenshotSeconds = 1.f / 60.f;

}  // namespace

// Both callbacks hold a reference to the local screen, which is sound because RunWindow is called,
// and returns, while the screen is still in scope.
int RunEditorWindow(EditControl& control, const EditorWindowSettings& settings) {
    EditorScreen screen(control, settings.previewStore);
    WindowOptions window;
    window.width = settings.width;
    window.height = settings.height;
    window.sizeAsked = settings.sizeAsked;
    window.beforeDraw = [&screen](World& world) { screen.BeforeDraw(world); };
    window.overlay = [&screen] { screen.Overlay(); };
    // A screenshot path turns the run into an offscreen one lasting a single frame's time; with an
    // empty path the window's own defaults for these three stay.
    if (!settings.screenshot.empty()) {
        window.offscreen = true;
        window.screenshot = settings.screenshot;
        window.seconds = kScreenshotSeconds;
    }
    return RunWindow(screen.world(), window);
}

int RunEditMode(const RunOptions& options) {
    try {
        // Opened inside the try, so an EditError from here or from either mode below is logged and
        // becomes exit code 1. Other exceptions pass through.
        EditedIsland island = EditedIsland::Open(options.edit);
        const EditorRunsFolder folder;
        EditorGameRuns runs(folder.path());
        // The control gets a pointer to the local runs, so island, folder and runs are declared
        // before it and outlive it.
        EditControl control(island, &runs);
        if (options.mode == RunMode::EditControl)
            return RunEditControl(control, std::cin, std::cout);
        EditorWindowSettings settings;
        settings.previewStore = folder.path() / "preview.db";
        // Without a size in the options, 1280 by 720 stays and sizeAsked remains false, which
        // tells the window that nobody chose it.
        if (options.window) {
            settings.width = options.window->width;
            settings.height = options.window->height;
            settings.sizeAsked = true;
        }
        return RunEditorWindow(control, settings);
    } catch (const EditError& error) {
        Log::ProgramError(error.what());
        return 1;
    }
}

}  // namespace hexisle
