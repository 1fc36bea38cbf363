// HexCostText: writes the hex's price on its label.
#include "world/hex_cost_text.hpp"

#include <string>

#include "platform/ui/text.hpp"

namespace hexisle {

void HexCostText::UpdateCost() {
    if (Text* label = _textMesh.get())
        label->SetText(std::to_string(unit()->costPurchase));
}

}  // namespace hexisle
