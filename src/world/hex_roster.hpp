// HexRoster: every hex of a world announces itself here when it is constructed, so the registry
// finds the hexes below it without walking every part of every hex.
#pragma once

#include <vector>

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class GameObject;
class Hex;

// Contract: HexesUnder(root) answers exactly what root.GetComponentsInChildren<Hex>() would:
// the hexes on active objects of root and its descendants, in hierarchy order, several on one
// object in component order. Hexes never constructed (never active) are not known, and those
// are never collected by that search either.
class HexRoster : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    void Announce(Hex& hex) { _announced.emplace_back(hex); }
    [[nodiscard]] std::vector<Hex*> HexesUnder(const GameObject& root);

  private:
    std::vector<Ref<Hex>> _announced;
};

}  // namespace hexisle
