// The checks an island passes whatever made it (the file loader or the generator): value ranges,
// names that must exist or be unique, and that every hex can be bought in some order of play.
#pragma once

#include "content/island_data.hpp"
#include "content/island_file_error.hpp"

namespace hexisle {

// Throws IslandFileError naming `island.source` and the JSON path the faulty value has in the
// file form (the lists keep file order, so /hexes/12 is island.hexes[12]).
void ValidateIsland(const IslandData& island);

}  // namespace hexisle
