// The collision layers the island's content adds to the hex layers: the worker, the buildings'
// trigger volumes and the resource pieces, kept to the contacts the game needs.
#pragma once

#include <string_view>

namespace hexisle {

class CollisionLayers;

struct ContentLayers {
    static constexpr int kWorker = 12;
    static constexpr int kBuildingVolume = 13;
    static constexpr int kPiece = 14;
    static constexpr std::string_view kWorkerName = "Worker";
    static constexpr std::string_view kBuildingVolumeName = "BuildingVolume";
    static constexpr std::string_view kPieceName = "Piece";

    // Building volumes and pieces meet only the worker: on a large island the pieces resting in
    // every stock would otherwise pair with each other and with every hex trigger around them.
    static void SetUp(CollisionLayers& layers);
};

}  // namespace hexisle
