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

// The engine set-up that either scene may rely on once loaded: collision layers, ground height,
// the camera brain; and the ability systems started at the end of the frame the game scene
// comes in, since they see only abilities initialized after them. Call once, before the first
// scene load.
void PrepareGameWorld(World& world);

// For tests and tools that want the island at once, without the start scene: prepares the world
// and loads the registered game scene now. The caller then steps frames; the hex registry's
// start-up takes the first four.
void OpenGameScene(World& world);

}  // namespace hexisle
