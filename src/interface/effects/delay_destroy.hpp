// DelayDestroy: a short-lived object's way out: back to the template instance pool when it came
// from there, destroyed otherwise, TimeToDestroy seconds after each enabling.
#pragma once

#include "platform/routines/routine.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

// The pool's delayed return fires ahead of a routine waiting as long and deactivates the object,
// which stops the routine: a pooled instance survives to be handed out again.
class DelayDestroy : public Behaviour {
  public:
    static constexpr float kDefaultSeconds = 5.f;

    float TimeToDestroy = kDefaultSeconds;  // designer-set; game time

    void OnEnable() override;

  private:
    Routine DestroyLater();
};

}  // namespace hexisle
