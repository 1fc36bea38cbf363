// KitDestination: which hex a building kit is for, so scripted play knows where to carry it.
#pragma once

#include <span>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Hex;
class Item;
class UpgradeAbility;
class World;

// The hex the kit is for: an Open hex waiting for exactly this kit, the one the kit lay for
// first, else any waiting hex that takes it. Nullptr when no hex waits for it (not bought yet,
// already delivered). Kits are the Item units of the scene, active while they lie ready for
// pick-up; the worker carries at most one (InventoryAbility).
[[nodiscard]] Hex* KitDestination(World& world, const Item& kit);

// The same choice over receivers found before, in scene order: for callers that ask often and
// keep the receivers instead of searching the scene each time. Receivers destroyed or inactive
// since are passed over.
[[nodiscard]] Hex* KitDestination(std::span<const Ref<UpgradeAbility>> receivers, const Item& kit);

}  // namespace hexisle
