// Resource: one pooled piece of a resource kind, standing for `count` units worth ConvToCoins
// coins each.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/render/sprite.hpp"
#include "platform/scene/ref.hpp"
#include "units/unit.hpp"
#include "world/resource_type.hpp"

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

// The live pieces of `type` in `pieces`, in order, at most `limit` of them; stocks and the
// backpack both hand pieces out this way.
[[nodiscard]] std::vector<Ref<Resource>> PiecesOfType(
    const std::vector<Ref<Resource>>& pieces, ResourceType type,
    std::int32_t limit = std::numeric_limits<std::int32_t>::max());

}  // namespace hexisle
