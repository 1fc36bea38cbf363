// HexCostText: the world label that shows a hex's price.
#pragma once

#include <cstddef>

#include "platform/core/prefetch.hpp"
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
    // For a pass over many hexes that writes or switches off their labels: ask for this
    // ability's lines some hexes ahead, then, once they are in, for the label's.
    void FetchLines() const noexcept {
        __builtin_prefetch(this);
        __builtin_prefetch(&_textMesh);
    }
    // The label's head and the line after it, where its text begins.
    void FetchLabel() const noexcept {
        static_assert(sizeof(Text) > kCacheLineBytes);
        const Text* label = _textMesh.Unchecked();
        FetchLine(label);
        FetchLine(label, 1);
    }

  protected:
    void OnActivated() override { UpdateCost(); }
};

}  // namespace hexisle
