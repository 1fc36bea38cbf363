// The island's building kits in the game scene: each a crate lying on its hex, hidden until that
// hex's region opens, which the worker picks up by touching it and delivers by walking onto the
// converter or shop hex it is for.
#pragma once

#include <string_view>

#include "content/island_data.hpp"

namespace hexisle {

struct IslandHexes;
class World;

inline constexpr std::string_view kKitsName = "Kits";
inline constexpr std::string_view kKitNamePrefix = "Kit_";

// Each kit is "Kits/Kit_<name of the hex it is for>". The hex it is for loses its building type
// until the kit lands (UpgradeAbility keeps the awaited one) and gets its purchase trigger bound
// to the delivery. Throws std::invalid_argument for a kit naming a cell the island has no hex on
// (the loader refuses such files first).
void AddIslandKits(World& world, const IslandData& island, const IslandHexes& hexes);

}  // namespace hexisle
