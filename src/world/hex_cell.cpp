// HexCell: neighbour slots linked both ways, and the coordinate label.
#include "world/hex_cell.hpp"

#include <string>

#include "platform/ui/text.hpp"

namespace hexisle {

// Null when the slot is empty. The index is not bounds-checked, so direction must number below
// kDirectionCount.
HexCell* HexCell::GetNeigbor(Direction direction) const {
    return neighbors[static_cast<std::size_t>(direction)].get();
}

void HexCell::SetNeighbor(Direction direction, HexCell& cell) {
    neighbors[static_cast<std::size_t>(direction)] = cell;
    cell.neighbors[static_cast<std::size_t>(Opposite(direction))] = *this;
}

// Z is printed before Y: X 1, Y 2, Z 3 reads 1, 3, 2 down the label.
void HexCell::SetTextCoord() const {
    if (Text* label = TextCoord.get())
        label->SetText(std::to_string(Coords.X) + "\n" + std::to_string(Coords.Z) + "\n" +
                       std::to_string(Coords.Y));
}

}  // namespace hexisle
