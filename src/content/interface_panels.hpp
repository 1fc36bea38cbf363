// The game scene's panels beyond the basic interface: the worker store, the bonus offers, the
// rewarded advertisement and the development tools.
#pragma once

#include "content/island_data.hpp"
#include "content/scene_managers.hpp"
#include "content/store_section.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class GameObject;
class World;

struct InterfacePanels {
    StoreSection store;
    Ref<GameObject> storePanel;
};

// After the worker, the interface and the managers, before the island's hexes. Throws
// IslandFileError for a store or offers section with mistakes.
InterfacePanels AddInterfacePanels(World& world, const IslandData& island,
                                   const ManagedParts& parts);
// After the island's hexes: the store hex's trigger.
void AddStoreHex(World& world, const IslandData& island, const InterfacePanels& panels);

}  // namespace hexisle
