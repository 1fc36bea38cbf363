// TrackData: the island file's tracks, each a rail from a receiving building over road hexes the
// player buys to the building that supplies it, read and checked from the "tracks" section.
#pragma once

#include <string>
#include <vector>

#include "content/island_data.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

struct HexCoordinates {
    int q = 0;
    int r = 0;

    bool operator==(const HexCoordinates&) const = default;
};

// The rail follows the hex centres: start, each road in order, finish. Point 0, where the car
// appears, is the start hex's centre.
struct TrackData {
    std::string name;  // scene object name; "Track_<index>" when absent
    HexCoordinates start;
    HexCoordinates finish;
    std::vector<HexCoordinates> roads;
    ResourceType resType = ResourceType::Coin;

    bool operator==(const TrackData&) const = default;
};

// The file's section, key by key:
//   tracks?: [{name?, start: [q, r], finish: [q, r], roads?: [[q, r], ..], resType}]
// The start hex holds a converter or a shop, the finish hex a generator or a converter, each
// road hex no building and a region; each hex of the path is next to the one before it and
// appears once. Throws IslandFileError ("<file>: <JSON path>: <problem>") for a track that breaks
// any of this, so a shipped island cannot lay a rail the car cannot run.
[[nodiscard]] std::vector<TrackData> ReadTracks(const IslandData& island);

}  // namespace hexisle
