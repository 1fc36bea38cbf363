// The settings store on SQLite: the player's file, or the same schema in memory for tests.
#include <memory>

#include "platform/settings/settings_store.hpp"

namespace hexisle {

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::make_unique<SettingsStore>(SettingsDatabase::OpenInMemory());
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& path) {
    return std::make_unique<SettingsStore>(SettingsDatabase::Open(path));
}

SettingsStore::SettingsStore(SettingsDatabase database)
    : SettingsStore(std::make_unique<SettingsDatabase>(std::move(database))) {}

}  // namespace hexisle
