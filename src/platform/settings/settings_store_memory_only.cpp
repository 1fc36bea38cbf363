// The settings store where SQLite is not built in: memory until a front-end gives it a backend.
#include <memory>

#include "platform/settings/memory_settings_backend.hpp"
#include "platform/settings/settings_store.hpp"

namespace hexisle {

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::make_unique<SettingsStore>(std::make_unique<MemorySettingsBackend>());
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& path) {
    throw SettingsStoreError("Settings store \"" + path.string() +
                             "\": this build keeps no settings files");
}

}  // namespace hexisle
