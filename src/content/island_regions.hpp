// The island's hex tree: the registry on the island root, a region object per region with its
// hexes as its only children, the hexes outside every region after them; and, apart from that
// tree, each region's camera point and closed-region label.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/hex_prefab.hpp"
#include "content/island_data.hpp"
#include "platform/scene/ref.hpp"
#include "world/build_empty_config.hpp"

namespace hexisle {

class HexManager;
class States;
class World;

inline constexpr std::string_view kIslandName = "Island";
inline constexpr std::string_view kRegionMarksName = "RegionMarks";

struct IslandHexes {
    Ref<HexManager> registry;
    std::vector<Ref<States>> regions;  // in data order
};

// Throws std::invalid_argument for a hex or successor naming a region the island lacks.
IslandHexes AddIslandHexes(World& world, const IslandData& island, const HexKit& kit,
                           std::shared_ptr<const HexBuildEmptyConfig> sites);

}  // namespace hexisle
