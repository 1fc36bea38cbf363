// Character: the worker the player steers, a unit carrying the backpack, collecting, movement and
// animation abilities.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/render/sprite.hpp"
#include "platform/scene/ref.hpp"
#include "units/unit.hpp"

namespace hexisle {

class Hex;
class ParticleSystem;

// Its scene object carries the tag "Player", by which trigger volumes and offers know it.
class Character : public Unit<Character> {
  public:
    static constexpr std::string_view kPlayerTag = "Player";

    // Designer-set unless noted.
    std::int32_t lvl = 0;  // nothing reads it
    Ref<ParticleSystem> levelUP_FX;
    Ref<Hex> lastConverterHex;  // the converter entered last; a delivery needs a second entry
    Sprite Icon;

    // Stops the level-up effect if it plays and plays it from the start.
    void PlayLevelUp() const;
};

}  // namespace hexisle
