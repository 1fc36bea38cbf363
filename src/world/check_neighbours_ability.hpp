// CheckNeighboursAbility: a hex ability without behaviour, kept so scenes that carry it load.
#pragma once

#include "units/ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

class CheckNeighboursAbility : public Ability<Hex> {};

}  // namespace hexisle
