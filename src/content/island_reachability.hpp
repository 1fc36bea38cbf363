// Whether play can reach every hex: a hex is bought once it is revealed and touches a bought
// hex, and a region whose hexes are all bought reveals its successors.
#pragma once

#include "content/island_data.hpp"

namespace hexisle {

// Throws IslandFileError for the first hex (in file order) that no order of play can buy. Expects
// the names and references to be checked already.
void CheckEveryHexCanBeBought(const IslandData& island);

}  // namespace hexisle
