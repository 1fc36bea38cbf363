// PlayerTriggerRelay: reports the worker entering and leaving one of a building's trigger volumes.
#pragma once

#include "platform/services/signal.hpp"
#include "units/ability.hpp"
#include "world/build.hpp"

namespace hexisle {

class Collider;

// Colliders without the "Player" tag are refused silently. Each concrete relay is its own class
// so a building's abilities can tell its two volumes apart by GetAbility.
class PlayerTriggerRelay : public Ability<Build> {
  public:
    Signal<Collider&> ColliderEnter;
    Signal<Collider&> ColliderExit;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace hexisle
