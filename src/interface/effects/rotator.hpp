// Rotator: one even turn about the X axis every two seconds, for ever.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

class Rotator : public Behaviour {
  public:
    static constexpr float kTurnSeconds = 2.f;
    static constexpr float kTurnDegrees = 360.f;

    void Awake() override;
};

}  // namespace hexisle
