// HexCell: a hex's grid cell with its coordinates and six neighbour slots; editing data that the
// running game never reads.
#pragma once

#include <array>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "world/hex_coord.hpp"
#include "world/hex_types.hpp"

namespace hexisle {

class Hex;
class Text;

class HexCell : public Component {
  public:
    using Coord = HexCoord;

    Ref<Hex> HexContainer;
    Ref<Text> TextCoord;
    Coord Coords;
    // Indexed by Direction number.
    std::array<Ref<HexCell>, kDirectionCount> neighbors{};

    [[nodiscard]] HexCell* GetNeigbor(Direction direction) const;
    // Links both ways: `cell` gets this cell in its opposite slot.
    void SetNeighbor(Direction direction, HexCell& cell);
    // "X\nZ\nY"
    void SetTextCoord() const;
};

}  // namespace hexisle
