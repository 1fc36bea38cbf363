// The checks an island passes whatever made it (the file loader or the generator): value ranges,
// names that must exist or be unique, and that every hex can be bought in some order of play.
#pragma once

#include <vector>

#include "content/island_data.hpp"
#include "content/island_file_error.hpp"

namespace hexisle {

// Throws IslandFileError naming `island.source` and the JSON path the faulty value has in the
// file form (the lists keep file order, so /hexes/12 is island.hexes[12]).
void ValidateIsland(const IslandData& island);

// Every refusal of those checks, in the same order, the first being the one ValidateIsland
// throws: one for each section of values and names and one for each faulty hex; the checks that
// build on those (regions that open, kits, decorations, the order of play) only once they pass.
[[nodiscard]] std::vector<IslandFileError> FindIslandProblems(const IslandData& island);

}  // namespace hexisle
