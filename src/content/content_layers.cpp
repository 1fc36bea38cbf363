// ContentLayers: names and the ignore table.
#include "content/content_layers.hpp"

#include <string>

#include "platform/physics/collision_layers.hpp"

namespace hexisle {

// Names the three content layers, then walks the layer table and switches off the pairs of
// building volumes and pieces with every layer but the worker's. The walk also reaches 13 and 14,
// so pieces ignore pieces.
void ContentLayers::SetUp(CollisionLayers& layers) {
    layers.SetName(kWorker, std::string(kWorkerName));
    layers.SetName(kBuildingVolume, std::string(kBuildingVolumeName));
    layers.SetName(kPiece, std::string(kPieceName));
    for (int other = 0; other < CollisionLayers::kCount; ++other) {
        if (other == kWorker)
            continue;
        layers.IgnoreCollision(kBuildingVolume, other);
        layers.IgnoreCollision(kPiece, other);
    }
}

}  // namespace hexisle
