// Where a camera stands, where it looks and how wide: what virtual cameras hand the brain.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hexisle {

struct CameraPose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;

    // Straight blend for `t` in 0..1; the rotation takes the shorter way round.
    [[nodiscard]] static CameraPose Lerp(const CameraPose& from, const CameraPose& to,
                                         float t) noexcept {
        return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
                glm::mix(from.fieldOfView, to.fieldOfView, t)};
    }
};

// Ease-in-out over 0..1; values outside are clamped.
[[nodiscard]] constexpr float SmoothStep01(float t) noexcept {
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    return t * t * (3.f - 2.f * t);
}

}  // namespace hexisle
