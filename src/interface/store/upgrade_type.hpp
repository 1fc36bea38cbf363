// UpgradeType: the worker upgrades the store sells.
#pragma once

#include <cstdint>

namespace hexisle {

enum class UpgradeType : std::int32_t {
    inventory = 0,  // backpack capacity
    speed = 1,      // walking speed
};

}  // namespace hexisle
