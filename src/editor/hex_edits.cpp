// The hex edits, on the document's hexes list.
#include "editor/hex_edits.hpp"

#include <algorithm>
#include <cstdlib>

#include "editor/edit_error.hpp"

namespace hexisle {
namespace {

// Changes the hexes of the island document in place, telling them apart by their q and r members.
// The edits rest on two lookups: FindHex gives null for a free cell, while HexAt throws EditError.
// AddHex refuses a taken cell and FillGrid skips it; RemoveHex and SetHex need a hex to be there.
// A removal also reaches into props.placed, so that no decoration stays on a hex that is gone.
constexpr int kMaxGridRadius = 60;

// value() gives 0 for a missing member, so without the two contains() checks a hex lacking q or r
// could pass for one at (0, 0).
bool IsAt(const Json& hex, GridCell cell) {
    return hex.is_object() && hex.value("q", 0) == cell.q && hex.value("r", 0) == cell.r &&
           hex.contains("q") && hex.contains("r");
}

}  // namespace

const Json* FindHex(const Json& document, GridCell cell) {
    const auto hexes = document.find("hexes");
    if (hexes == document.end() || !hexes->is_array())
        return nullptr;
    const auto it = std::find_if(hexes->begin(), hexes->end(),
                                 [cell](const Json& hex) { return IsAt(hex, cell); });
    return it == hexes->end() ? nullptr : &*it;
}

Json& HexAt(Json& document, GridCell cell) {
    Json& hexes = ListSection(document, "hexes");
    const auto it = std::find_if(hexes.begin(), hexes.end(),
                                 [cell](const Json& hex) { return IsAt(hex, cell); });
    if (it == hexes.end())
        throw EditError("no hex at " + CellText(cell));
    return *it;
}

void AddHex(Json& document, GridCell cell, const Json& set) {
    if (FindHex(document, cell))
        throw EditError("a hex is already at " + CellText(cell));
    Json hex = {{"q", cell.q}, {"r", cell.r}};
    // A null `set` means a bare hex. The members are set before the hex joins the list, so a throw
    // here leaves the hexes as they were.
    if (!set.is_null())
        SetMembers(hex, set, kHexMembers);
    ListSection(document, "hexes").push_back(std::move(hex));
}

void RemoveHex(Json& document, GridCell cell) {
    // Called only for its EditError when the cell is free; the erase below would otherwise pass
    // silently.
    static_cast<void>(HexAt(document, cell));
    Json& hexes = document["hexes"];
    hexes.erase(std::remove_if(hexes.begin(), hexes.end(),
                               [cell](const Json& hex) { return IsAt(hex, cell); }),
                hexes.end());
    const auto props = document.find("props");
    if (props == document.end() || !props->is_object() || !props->contains("placed"))
        return;
    Json& placed = (*props)["placed"];
    if (placed.is_array())
        placed.erase(std::remove_if(placed.begin(), placed.end(),
                                    [cell](const Json& prop) {
                                        return prop.is_object() && prop.contains("at") &&
                                               prop["at"] == CellJson(cell);
                                    }),
                     placed.end());
}

void SetHex(Json& document, GridCell cell, const Json& set) {
    SetMembers(HexAt(document, cell), set, kHexMembers);
}

void FillGrid(Json& document, int radius) {
    if (radius < 0 || radius > kMaxGridRadius)
        throw EditError("a grid radius runs from 0 to " + std::to_string(kMaxGridRadius));
    // The bounds on r keep q + r within -radius to radius as well, which makes the area a hexagon.
    // For radius 1, q = -1 gives r 0 to 1, q = 0 gives -1 to 1 and q = 1 gives -1 to 0: seven
    // cells.
    for (int q = -radius; q <= radius; ++q)
        for (int r = std::max(-radius, -q - radius); r <= std::min(radius, -q + radius); ++r)
            if (!FindHex(document, {q, r}))
                ListSection(document, "hexes").push_back({{"q", q}, {"r", r}});
}

}  // namespace hexisle
