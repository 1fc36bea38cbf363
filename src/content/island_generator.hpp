// Large islands made on demand, for benchmarks and stress runs: rings of hexes spiralling out from
// the start, regions by bands of rings, generators of all six kinds.
#pragma once

#include <cstdint>

#include "content/island_data.hpp"

namespace hexisle {

// Exactly `hexCount` hexes (at least 1) that pass ValidateIsland; the same seed gives the same
// island. Throws std::invalid_argument for a count below 1.
[[nodiscard]] IslandData GenerateIsland(int hexCount, std::uint32_t seed);

}  // namespace hexisle
