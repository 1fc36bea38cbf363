// HexCostText: the world label that shows a hex's price.
#pragma once

#include "platform/scene/ref.hpp"
#include "platform/ui/text.hpp"
#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class HexCostText : public Ability<Hex> {
  public:
    Ref<Text> _textMesh;  // designer-set

    // The price in decimal, nothing else.
    void UpdateCost();

  protected:
    void OnActivated() override { UpdateCost(); }
};

}  // namespace hexisle
