// Resource: one pooled piece of a resource kind, standing for `count` units worth ConvToCoins
// coins each.
#pragma once

#include <cstdint>

#include "platform/render/sprite.hpp"
#include "production/resource_type.hpp"
#include "units/unit.hpp"

namespace hexisle {

// Pieces are never destroyed: they leave play only through Remove, back to their pool.
class Resource : public Unit<Resource> {
  public:
    static constexpr std::string_view kNotPooled = "Resource: not a pooled piece: ";

    std::int32_t ConvToCoins = 1;
    std::int32_t count = 1;  // a piece out of a stock may stand for many units
    ResourceType resourceType = ResourceType::Coin;  // designer-set
    Sprite Icon;                                     // designer-set

    // Back to one unit, then back to the pool.
    void Remove();
};

}  // namespace hexisle
