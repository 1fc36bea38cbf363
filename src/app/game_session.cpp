// GameSession: the order of a start: store and seed before the scene, so restored progress and
// every random draw see them.
#include "app/game_session.hpp"

#include <cstdlib>

#include "content/content_options.hpp"
#include "content/game_scene.hpp"
#include "content/island_generator.hpp"
#include "content/island_loader.hpp"
#include "content/start_scene.hpp"
#include "platform/core/random.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {

// Turns run options into a world ready to be stepped. The static methods settle which island and
// which store file the options mean, and the constructors put seed and store in place before the
// scenes are registered and the start scene opened. The session and the game scene share one
// read-only island.
std::shared_ptr<const IslandData> GameSession::LoadIsland(const RunOptions& options) {
    // Generating wins over a given file. The seed that shapes the island is also the one the
    // constructor gives the random source.
    if (options.generate)
        return std::make_shared<const IslandData>(
            GenerateIsland(*options.generate, options.seed.value_or(kGeneratorSeed)));
    return std::make_shared<const IslandData>(
        LoadIslandFile(options.island.empty() ? DefaultIslandPath() : options.island));
}

std::filesystem::path GameSession::StorePath(const RunOptions& options) {
    return options.dataDir.empty() ? SettingsStore::DefaultPath()
                                   : options.dataDir / kStoreFileName;
}

GameSession::GameSession(const RunOptions& options, std::shared_ptr<const IslandData> island)
    : GameSession(options, std::move(island), nullptr) {}

GameSession::GameSession(const RunOptions& options, std::shared_ptr<const IslandData> island,
                         std::unique_ptr<SettingsStore> store)
    : island_(std::move(island)), world_(std::make_unique<World>()) {
    world_->MakeCurrent();
    if (options.seed)
        Random::Shared().Seed(*options.seed);
    // A store passed in is used as it is, and the data folder then plays no part.
    if (!store)
        store = SettingsStore::Open(StorePath(options));
    // This empties a passed-in store too. It has to come before the move below, which leaves
    // `store` null.
    if (options.fresh) {
        store->DeleteAll();
        store->Save();
    }
    world_->System<SettingsSystem>().Replace(std::move(store));
    world_->System<ContentOptions>().cheatsEnabled = options.cheats;
    RegisterGameScene(*world_, island_);
    RegisterStartScene(*world_);
    OpenStartScene(*world_);
}

}  // namespace hexisle
