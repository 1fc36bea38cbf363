// GameSession: one start of the game: the island read (or generated), the player's settings
// store opened, the shared random source seeded, and the start scene loaded in a fresh world,
// which brings in the game scene after its loader's wait.
#pragma once

#include <filesystem>
#include <memory>

#include "app/run_options.hpp"
#include "content/island_data.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_store.hpp"

namespace hexisle {

class GameSession {
  public:
    static constexpr const char* kStoreFileName = "settings.db";
    static constexpr std::uint32_t kGeneratorSeed = 7;

    // The island the options name: generated, the given file or the shipped one. Throws
    // IslandFileError for a file with mistakes.
    [[nodiscard]] static std::shared_ptr<const IslandData> LoadIsland(const RunOptions& options);
    // The store file the options name: under --data-dir, else the player's default place.
    [[nodiscard]] static std::filesystem::path StorePath(const RunOptions& options);

    // Opens the store (throws SettingsStoreError when it cannot), registers both scenes and
    // loads the start scene; the caller then steps frames.
    GameSession(const RunOptions& options, std::shared_ptr<const IslandData> island);
    // The same with a store the front-end opened itself (the browser's).
    GameSession(const RunOptions& options, std::shared_ptr<const IslandData> island,
                std::unique_ptr<SettingsStore> store);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    [[nodiscard]] World& world() noexcept { return *world_; }
    [[nodiscard]] const IslandData& island() const noexcept { return *island_; }
    [[nodiscard]] float cellSize() const noexcept { return island_->cellSize; }

  private:
    std::shared_ptr<const IslandData> island_;
    std::unique_ptr<World> world_;
};

}  // namespace hexisle
