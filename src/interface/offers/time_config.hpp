// TimeConfig: one row of an offer length table, the length for a number of open hexes and up.
#pragma once

#include <cstdint>

namespace hexisle {

struct TimeConfig {
    std::int32_t hexesOpen = 0;
    float Time = 0.f;  // seconds

    friend bool operator==(const TimeConfig&, const TimeConfig&) = default;
};

}  // namespace hexisle
