// OfferTimeTables: how long a boost and an increase last by the number of open hexes; island
// data, copied into the two offers when the scene is built.
#pragma once

#include <vector>

#include "interface/offers/time_config.hpp"

namespace hexisle {

// Rows by rising hexesOpen. A row holds from its count up to the next row's; the last row only
// closes the band before it, so a count from it on gets the row before it.
struct OfferTimeTables {
    std::vector<TimeConfig> boost{{0, 60.f}, {10, 90.f}, {25, 120.f}, {50, 150.f}, {100, 150.f}};
    std::vector<TimeConfig> increase{{0, 60.f}, {10, 90.f}, {25, 120.f}, {50, 150.f}, {100, 150.f}};
};

}  // namespace hexisle
