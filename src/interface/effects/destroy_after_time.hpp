// DestroyAfterTime: a fixed lifetime for an object, counted from its first frame.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

class DestroyAfterTime : public Behaviour {
  public:
    static constexpr float kDefaultSeconds = 2.f;

    float lifetime = kDefaultSeconds;  // designer-set; game time

    void Start() override;
};

}  // namespace hexisle
