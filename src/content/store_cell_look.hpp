// StoreCellLook: names a store cell's upgrade kind and colours its icon, once the store has
// told the cell which kind it sells.
#pragma once

#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class BuildUiCell;
class Image;
class Text;

// The store fills in a cell's kind after making it from the template, so the look is chosen
// before the cell's first frame rather than at its creation.
class StoreCellLook : public Behaviour {
  public:
    static constexpr std::string_view kBackpackCaption = "Backpack";
    static constexpr std::string_view kSpeedCaption = "Speed";

    Ref<BuildUiCell> cell;
    Ref<Text> caption;
    Ref<Image> icon;

    void Start() override;
};

}  // namespace hexisle
