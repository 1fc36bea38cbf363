// KitDestination: which hex a building kit is for, so scripted play knows where to carry it.
#pragma once

namespace hexisle {

class Hex;
class Item;
class World;

// The hex the kit is for: an Open hex waiting for exactly this kit, the one the kit lay for
// first, else any waiting hex that takes it. Nullptr when no hex waits for it (not bought yet,
// already delivered). Kits are the Item units of the scene, active while they lie ready for
// pick-up; the worker carries at most one (InventoryAbility).
[[nodiscard]] Hex* KitDestination(World& world, const Item& kit);

}  // namespace hexisle
