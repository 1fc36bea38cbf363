// The default settings file under the XDG data folder.
#include "platform/settings/settings_path.hpp"

#include "platform/settings/settings_store_error.hpp"

namespace hexisle {

std::filesystem::path DefaultSettingsPath(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        base = xdgDataHome;
    } else if (home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        // Falling back to the working folder would scatter saves; better to say so.
        throw SettingsStoreError("Settings store: neither XDG_DATA_HOME nor HOME is set");
    }
    return base / "hexisle" / "settings.db";
}

}  // namespace hexisle
