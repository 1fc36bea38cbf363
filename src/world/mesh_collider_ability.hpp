// MeshColliderAbility: marks the object of a hex's solid collider, so that another hex's
// neighbour trigger touching it finds the hex.
#pragma once

#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class MeshColliderAbility : public Ability<Hex> {};

}  // namespace hexisle
