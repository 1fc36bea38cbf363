// IBackpack: what a converter needs of the worker's backpack: the pieces it takes from it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/ref.hpp"
#include "production/i_res_inventory.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

// The worker's backpack implements it, so production needs no knowledge of the worker.
class IBackpack : public IResInventory {
  public:
    [[nodiscard]] virtual const std::vector<Ref<Resource>>& resources() const = 0;
    // The pieces of `type`, taken out of the list when isRemove is set.
    virtual std::vector<Ref<Resource>> GetResourcesType(ResourceType type, bool isRemove) = 0;
    // The counter of `type`; isRemove zeroes it and sends its tab out.
    virtual std::int32_t GetCountResourcesType(ResourceType type, bool isRemove) = 0;
    // The first listed piece of `type`; none when there is none.
    [[nodiscard]] virtual Resource* GetResource(ResourceType type) const = 0;
};

}  // namespace hexisle
