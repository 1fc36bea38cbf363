// The island's SaveMap: a description of the map hex by hex (hexDatas) for editing tools, made
// from the hexes as they stand; the game does not read it.
#pragma once

#include "content/island_data.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

// One SaveMap.HexData per hex, in the hexes' order: its coordinates, kind, starting state, the
// hex its building kit lies on (else its own), whether it holds decorations or a building, the
// timings of its level and its prices.
[[nodiscard]] Json DescribeMap(const IslandData& island);

}  // namespace hexisle
