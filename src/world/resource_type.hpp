// The resource kinds (their numbers index the per-type counts and pool lists) and the worker's
// working animations.
#pragma once

#include <cstdint>

namespace hexisle {

enum class ResourceType : std::int32_t {
    Coin = 0,
    Wheat = 1,
    Bread = 2,
    Fish = 3,
    Fish_Meat = 4,
    Crystal = 5,
    Jewelry = 6,
    Gold_Ore = 7,
    Gold_Ingot = 8,
    Lumber = 9,
    Plank = 10,
    Oil = 11,
    Gas = 12,
};

inline constexpr int kResourceTypeCount = 13;

[[nodiscard]] constexpr int IndexOf(ResourceType type) noexcept {
    return static_cast<int>(type);
}

enum class WorkerAnim : std::int32_t {
    Farm = 0,
    Lumber = 1,
    Fishing = 2,
    Mining = 3,
    Oiling = 4,
};

}  // namespace hexisle
