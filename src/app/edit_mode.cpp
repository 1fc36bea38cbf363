// Opening the island file for editing and handing it to the scriptable side or the window.
#include "app/edit_mode.hpp"

#include <iostream>

#include "app/editor_game_runs.hpp"
#include "editor/edit_control.hpp"
#include "editor/edit_error.hpp"
#include "platform/core/log.hpp"

namespace hexisle {

int RunEditMode(const RunOptions& options) {
    try {
        EditedIsland island = EditedIsland::Open(options.edit);
        EditorGameRuns runs(EditorRunsFolder());
        EditControl control(island, &runs);
        if (options.mode == RunMode::EditControl)
            return RunEditControl(control, std::cin, std::cout);
        Log::ProgramError("the editor's window is not built yet; use --edit FILE --control");
        return 1;
    } catch (const EditError& error) {
        Log::ProgramError(error.what());
        return 1;
    }
}

}  // namespace hexisle
