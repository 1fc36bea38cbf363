// Spin: turns its object steadily about its own upright axis, as a coin does in flight.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

class Spin : public Behaviour {
  public:
    float degreesPerSecond = 360.f;

    void Update() override;
};

}  // namespace hexisle
