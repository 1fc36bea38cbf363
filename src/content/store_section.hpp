// StoreSection: the island's worker store: the hex that carries it and the price of each worker
// level, read from the island's "store" section.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "content/island_data.hpp"

namespace hexisle {

struct StoreSection {
    std::optional<glm::ivec2> hex;            // axial q, r; none: the island has no store hex
    std::vector<std::int32_t> speedCosts;     // one per worker speed level
    std::vector<std::int32_t> capacityCosts;  // one per backpack capacity level

    // Prices a designer gets for a table left out: each level twice the one before.
    static constexpr std::int32_t kDefaultFirstCost = 100;
};

// Throws IslandFileError for a section of the wrong shape, a hex the island does not have, or a
// price table whose length differs from the worker's levels.
[[nodiscard]] StoreSection ReadStoreSection(const IslandData& island);

}  // namespace hexisle
