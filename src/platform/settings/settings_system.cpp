// The settings store's flush points in the world's frame.
#include "platform/settings/settings_system.hpp"

#include <stdexcept>
#include <utility>

namespace hexisle {

// Holds one settings store, in memory until Replace swaps in another, and writes its pending
// changes at each frame's end, on quit and before a swap.
SettingsSystem::SettingsSystem(World& world)
    : WorldSystem(world), store_(SettingsStore::InMemory()) {}

void SettingsSystem::Replace(std::unique_ptr<SettingsStore> store) {
    // Refused before anything changes, because the other methods dereference store_ unchecked.
    if (!store)
        throw std::invalid_argument("SettingsSystem::Replace: the store is null");
    store_->FlushIfDirty();
    store_ = std::move(store);
}

void SettingsSystem::EndOfFrame() {
    store_->FlushIfDirty();
}

void SettingsSystem::OnQuit() {
    store_->FlushIfDirty();
    // The game is over: the next one may start on this folder while this one tears down.
    store_->ReleaseLock();
}

}  // namespace hexisle
