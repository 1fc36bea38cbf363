// The small things scattered over the island: trees, rocks, grass tufts and flowers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/model.hpp"

namespace hexisle {

// Each a little cluster standing on y = 0, within about a third of a cell of its origin.
[[nodiscard]] std::vector<std::shared_ptr<const Model>> MakeDecorModels();

// Where a hex's decoration goes, chosen from its coordinates alone so that every run and
// every restart shows the same island.
struct DecorPlacement {
    bool shown = false;
    std::size_t model = 0;
    float angle = 0.f;        // radians about y from the hex centre to the spot
    float distance = 0.f;     // in cells
    float turnDegrees = 0.f;  // of the cluster itself
};

// Free hexes take decoration more often, and nearer their middle; hexes that raise a
// building keep it to their rim.
[[nodiscard]] DecorPlacement PlaceDecor(std::int32_t q, std::int32_t r, bool holdsBuilding,
                                        std::size_t modelCount) noexcept;

}  // namespace hexisle
