// One live particle as a particle system hands it out and takes it back.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/color.hpp"

namespace hexisle {

// Positions and velocities are in world space.
struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;  // the particle dies when this reaches 0
    float startSize = 1.f;
    Color startColor = Colors::kWhite;

    [[nodiscard]] float age() const noexcept { return startLifetime - remainingLifetime; }
};

}  // namespace hexisle
