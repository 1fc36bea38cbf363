// Edits of the island's hexes: add, remove, and set a hex's kind, building, region, starting
// state and prices.
#pragma once

#include <array>
#include <string_view>

#include "editor/edit_values.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

// The members of a hex an edit may set; the rest of the file form is the loader's.
inline constexpr auto kHexMembers = std::to_array<std::string_view>(
    {"name", "region", "hexType", "buildType", "upgrades", "hexState", "timePurchase",
     "costPurchase", "costBuildPurchase", "currentLevel"});

// The hex at `cell` of the document; EditError when there is none.
[[nodiscard]] Json& HexAt(Json& document, GridCell cell);
[[nodiscard]] const Json* FindHex(const Json& document, GridCell cell);

void AddHex(Json& document, GridCell cell, const Json& set);
// Its placed decorations go with it; kits and tracks that use it are left for the checks.
void RemoveHex(Json& document, GridCell cell);
void SetHex(Json& document, GridCell cell, const Json& set);
// Inert hexes on every free cell within `radius` steps of (0, 0): the grid to paint on.
void FillGrid(Json& document, int radius);

}  // namespace hexisle
