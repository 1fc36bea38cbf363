// BuildAnimation: a building's breathing loop, and the short shake of each work stroke.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/random.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

class BuildAnimation : public Behaviour {
  public:
    static constexpr glm::vec3 kBreathScale{1.02f, 1.075f, 1.02f};
    static constexpr float kBreathSeconds = 0.65f;
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kShakeStrength = 0.15f;
    static constexpr int kShakeVibrato = 15;
    static constexpr float kShakeRandomness = 90.f;

    bool loop = false;  // designer-set: the building breathes

    void Awake() override;
    // A fading scale shake that ends where the scale stood.
    void TriggerAnim();

  private:
    // Its own stream: a decoration drawing from the shared one would change the game's draws.
    Random _shakeSeeds;
};

}  // namespace hexisle
