// The island file's placed decorations and its map description, key by key:
//   props?: {propRef: [decoration name], placed?: [{ind, at: [q, r], angle?}]}
//     ind indexes propRef; angle (degrees about the vertical, a multiple of 60) turns it
//   saveMap?: {hexDatas: [{coord: [q, r], type?, state?, hexCoordRes?: [q, r], haveProps?,
//              haveBuildings?, haveTrash?, timeConverting?, timeMining?, timeAutoMinig?,
//              timePurchase?, costPurchase?, costResource?, build_type?}]}
//     a description of the map hex by hex for editing tools; the game does not read it
// An island without props keeps its decorations scattered by the hexes' coordinates; one with
// them shows the placed ones only.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/island_data.hpp"

namespace hexisle {

class SchemaValue;

// The decoration templates a propRef entry may name, in the order of MakeDecorModels.
inline constexpr std::array<std::string_view, 5> kDecorNames{"Grove", "Pines", "Rocks", "Flowers",
                                                             "Bush"};
// The editing side's range of ind.
inline constexpr int kMaxPropIndex = 10;

// The sections' shapes; refuse with IslandFileError ("<file>: <JSON path>: <problem>").
void ReadPropSection(const SchemaValue& section, IslandData& island);
void ReadSaveMapSection(const SchemaValue& section);

// The placed decorations against the island's hexes and propRef; expects the hexes checked.
void CheckProps(const IslandData& island);

// The model (an index into kDecorNames) a propRef entry names.
[[nodiscard]] std::size_t DecorModelOf(std::string_view name) noexcept;

}  // namespace hexisle
