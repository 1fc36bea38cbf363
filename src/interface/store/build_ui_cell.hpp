// BuildUiCell: one cell of the worker upgrade store: the price of the next level and its buy
// button.
#pragma once

#include <cstdint>

#include "interface/store/upgrade_type.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Button;
class Image;
class Text;

// Filled in by BuildUi when it makes the cell from its template; the template sets the parts.
class BuildUiCell : public Behaviour {
  public:
    UpgradeType Type = UpgradeType::inventory;
    Ref<Image> IconImg;  // Icon or Icon_Disable of the kind's record
    Ref<Text> TextCost;  // Cost in decimal, without separators
    std::int32_t Cost = 0;
    Prefab item;  // the record's itemTemplate; nothing reads it
    Ref<Button> BuyButton;

    [[nodiscard]] bool Equals(UpgradeType type) const noexcept { return Type == type; }
};

}  // namespace hexisle
