// UICanvasAddResource: the panel of short "+N" notices, each with its resource's icon.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/prefab.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class UIAddResource;

struct AddResource {
    ResourceType Type = ResourceType::Coin;
    Sprite Icon;
};

class UICanvasAddResource : public Behaviour {
  public:
    static constexpr std::string_view kPlusPrefix = "+";
    static constexpr float kNoticeSeconds = 1.f;

    // Designer-set; of two records of one type the later one wins.
    std::vector<AddResource> addResourceContent;
    Prefab templateAddResource;  // a UIAddResource on its root

    // A notice under the panel, gone 1 second later; none for a type without a record.
    UIAddResource* CreateAddResourceUI(ResourceType type, std::int32_t count);
};

}  // namespace hexisle
