// The collision layers of a hex's colliders, and the table that keeps each kind of hex collider
// to the contacts the hex world needs: neighbour triggers see only hex ground colliders,
// purchase triggers and walls see only what is not a hex collider (the worker).
#pragma once

#include <string_view>

namespace hexisle {

class CollisionLayers;

struct HexCollisionLayers {
    static constexpr int kGround = 8;
    static constexpr int kNeighbours = 9;
    static constexpr int kPurchase = 10;
    static constexpr int kWall = 11;
    static constexpr std::string_view kGroundName = "HexGround";
    static constexpr std::string_view kNeighboursName = "HexNeighbours";
    static constexpr std::string_view kPurchaseName = "HexPurchase";
    static constexpr std::string_view kWallName = "HexWall";

    // Names the four layers and sets which of them ignore each other. Without it every hex
    // collider meets every other one it overlaps: the rules ignore those contacts, but on a
    // large island they are most of the physics' work.
    static void SetUp(CollisionLayers& layers);
};

}  // namespace hexisle
