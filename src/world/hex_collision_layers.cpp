// HexCollisionLayers: names and the ignore table.
#include "world/hex_collision_layers.hpp"

#include <array>
#include <string>

#include "platform/physics/collision_layers.hpp"

namespace hexisle {

void HexCollisionLayers::SetUp(CollisionLayers& layers) {
    layers.SetName(kGround, std::string(kGroundName));
    layers.SetName(kNeighbours, std::string(kNeighboursName));
    layers.SetName(kPurchase, std::string(kPurchaseName));
    layers.SetName(kWall, std::string(kWallName));
    constexpr std::array kHexLayers{kGround, kNeighbours, kPurchase, kWall};
    for (const int a : kHexLayers)
        for (const int b : kHexLayers)
            layers.IgnoreCollision(
                a, b, !(a == kNeighbours && b == kGround) && !(a == kGround && b == kNeighbours));
    // The worker, and anything else on the other layers, has no business with the neighbour
    // rules; ground colliders sit under the ground plane and never block it.
    for (int other = 0; other < CollisionLayers::kCount; ++other) {
        if (other == kGround || other == kNeighbours || other == kPurchase || other == kWall)
            continue;
        layers.IgnoreCollision(kNeighbours, other);
        layers.IgnoreCollision(kGround, other);
    }
}

}  // namespace hexisle
