// FloatingJoystick: a joystick whose ring appears wherever the finger lands in its area and hides
// when it lifts.
#pragma once

#include "worker/joystick.hpp"

namespace hexisle {

class FloatingJoystick : public Joystick {
  public:
    // A press and a release with fresh events: the stick at rest and the ring hidden.
    void StartJoystic();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnEnable() override;

  private:
    void ShowRing(bool shown) const;
};

}  // namespace hexisle
