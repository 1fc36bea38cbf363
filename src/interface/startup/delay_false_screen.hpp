// DelayFalseScreen: hides its scene object a while after each showing.
#pragma once

#include "platform/routines/routine.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

// Hiding the object by other means cancels the wait (its routine stops with the object), so
// every showing waits the full DelayTime again.
class DelayFalseScreen : public Behaviour {
  public:
    static constexpr float kDefaultDelaySeconds = 5.f;

    float DelayTime = kDefaultDelaySeconds;  // designer-set; game time

    void OnEnable() override;

  private:
    Routine HideLater();

    // Re-enabling only the component restarts the wait rather than adding a second one.
    RoutineHandle hiding_;
};

}  // namespace hexisle
