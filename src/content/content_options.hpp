// ContentOptions: how the app asks the game scene to be built (the cheats panel for now); set on
// the world before the scene is opened.
#pragma once

#include "platform/scene/world_system.hpp"

namespace hexisle {

// Reached as world.System<ContentOptions>(); a world that never sets it builds the player's game.
class ContentOptions final : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    bool cheatsEnabled = false;  // the run was started with --cheats
};

}  // namespace hexisle
