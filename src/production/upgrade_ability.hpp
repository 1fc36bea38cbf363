// UpgradeAbility: a hex takes the building kit the worker brings and becomes that building type.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/ref.hpp"
#include "production/resource_type.hpp"
#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class Collider;
class Resource;

// Contract: only an Open converter or shop hex takes a kit, and only the worker's first kit when
// it is meant for this hex's kind; the kit's landing changes the building type. No trigger is
// bound here: the scene decides what calls ColliderEnter.
class UpgradeAbility : public Ability<Hex> {
  public:
    static constexpr std::string_view kHasItemLog = "Iteam > 0";
    static constexpr std::string_view kMoveLog = "Iteam Move To";

    // Designer-set; nothing reads them on the delivery path.
    ResourceType _resourceType = ResourceType::Coin;
    std::vector<Ref<Resource>> resources;

    void ColliderEnter(Collider& other);
};

}  // namespace hexisle
