// CharTriggerAbility: reports every collider that enters the worker's trigger volume.
#pragma once

#include "platform/services/signal.hpp"
#include "units/ability.hpp"
#include "world/character.hpp"

namespace hexisle {

class Collider;

// Leaving is not reported: the worker picks things up by touching them.
class CharTriggerAbility : public Ability<Character> {
  public:
    Signal<Collider&> ColliderEnter;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hexisle
