// The game scene: the island built from its data, with every part wired as a scene designer
// would, registered under build index 1.
#pragma once

#include <memory>

#include "content/island_data.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

inline constexpr int kGameSceneIndex = 1;

// The island is shared, so loading the scene again (a restart) builds from the same data.
void RegisterGameScene(World& world, std::shared_ptr<const IslandData> island);

// Loads the registered scene now and does what the engine needs after the first scene load
// (collision layers, the ability systems). The caller then steps frames; the hex registry's
// start-up takes the first four.
void OpenGameScene(World& world);

}  // namespace hexisle
