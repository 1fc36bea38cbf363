// Puts the settings store on the world's frame: flushed at the end of every frame and on quit.
#pragma once

#include <memory>

#include "platform/scene/world_system.hpp"
#include "platform/settings/settings_store.hpp"

namespace hexisle {

class SettingsSystem : public WorldSystem {
  public:
    // Starts with an in-memory store; the app replaces it with the player's file.
    explicit SettingsSystem(World& world);

    // The current store is flushed first, so its pending changes land in its own file. On quit
    // the store is flushed and its lock let go.
    void Replace(std::unique_ptr<SettingsStore> store);

    [[nodiscard]] SettingsStore& store() { return *store_; }
    [[nodiscard]] const SettingsStore& store() const { return *store_; }

    void EndOfFrame() override;
    void OnQuit() override;

  private:
    std::unique_ptr<SettingsStore> store_;
};

}  // namespace hexisle
