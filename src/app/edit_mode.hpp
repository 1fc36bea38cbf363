// The program's edit modes: the island editor in a window, or driven by JSON requests.
#pragma once

#include "app/run_options.hpp"

namespace hexisle {

// Opens options.edit; returns the exit code (1 for a file that cannot be opened as JSON).
[[nodiscard]] int RunEditMode(const RunOptions& options);

}  // namespace hexisle
