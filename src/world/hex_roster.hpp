// HexRoster: every hex of a world announces itself here when it is constructed, so the registry
// can tell when a search that skips the hexes' parts has found them all.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class GameObject;
class Hex;

// Contract: HexesUnder(root) answers exactly what root.GetComponentsInChildren<Hex>() would:
// the hexes on active objects of root and its descendants, in hierarchy order, several on one
// object in component order. It passes over the parts of every hex, and when that leaves
// announced hexes unfound (switched off, outside root, nested in another hex) it makes the
// full search instead. Every hex on an active object has been constructed, and so announced.
class HexRoster : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    void Announce(Hex& hex) { _announced.emplace_back(hex); }
    // Hexes announced so far, some perhaps destroyed since: at least the island's hex count.
    [[nodiscard]] std::size_t announcedCount() const { return _announced.size(); }
    [[nodiscard]] std::vector<Hex*> HexesUnder(const GameObject& root);

  private:
    friend class HexRegistryValidator;

    std::vector<Ref<Hex>> _announced;
};

}  // namespace hexisle
