// IslandData back to the island file's form, so a generated island can be saved, edited and read
// again by the loader.
#pragma once

#include "content/island_data.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

// Every key written, defaults included; ParseIsland of the result gives the same IslandData
// (its source aside).
[[nodiscard]] Json IslandToJson(const IslandData& island);

}  // namespace hexisle
