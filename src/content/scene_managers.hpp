// The composition root and the managers of the game scene, each on a root object of its own so
// the root registers them all, wired to the parts of the scene they serve.
#pragma once

#include "content/cameras.hpp"
#include "content/interface_prefab.hpp"
#include "content/scene_assets.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Character;
class World;

// What the managers are wired to; made before or after them within one creation batch.
struct ManagedParts {
    Ref<Character> worker;
    SceneCameras cameras;
    InterfaceParts interface;
};

// The root and the managers that need nothing of the scene; first in the scene, so the root
// comes first in hierarchy order too.
void AddCompositionRoot(World& world, const SceneAssets& assets);
// The managers that serve the worker, the cameras and the interface, and the sea's loop.
void AddSceneManagers(World& world, const SceneAssets& assets, const ManagedParts& parts);

}  // namespace hexisle
