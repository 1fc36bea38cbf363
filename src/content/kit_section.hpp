// The island file's kits section, key by key:
//   kits?: [{for: [q, r], on: [q, r]}]
// Each kit is for a converter or shop hex that starts unbuilt, one kit per hex, and lies on
// another hex of a region that the worker can walk onto (not inert).
#pragma once

#include <utility>
#include <vector>

#include "content/island_data.hpp"

namespace hexisle {

class SchemaValue;

// Hex coordinates [q, r], as the kits and other sections write them.
[[nodiscard]] std::pair<int, int> ReadCell(const SchemaValue& value);

// The section's shape; refuses with IslandFileError ("<file>: <JSON path>: <problem>").
[[nodiscard]] std::vector<KitData> ReadKits(const SchemaValue& section);

// The kits against the island's hexes; expects the hexes checked already. Whether play reaches
// the hex a kit lies on is the reachability check's.
void CheckKits(const IslandData& island);

}  // namespace hexisle
