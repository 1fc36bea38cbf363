// Where the settings file lives by default, from the environment the game was started in.
#pragma once

#include <filesystem>

namespace hexisle {

// `xdgDataHome` and `home` are the variables' values, null when unset. A relative or empty
// XDG_DATA_HOME is ignored, as the XDG rules say. Throws SettingsStoreError with neither usable.
[[nodiscard]] std::filesystem::path DefaultSettingsPath(const char* xdgDataHome, const char* home);

}  // namespace hexisle
