// Direction maths of the worker's walk: looking along a direction, turning towards one at a
// limited rate, and the angle between two directions.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hexisle::WalkDirection {

// The rotation that turns the forward axis (+z) along `forward` with `up` kept above; the
// identity for a direction too short to follow.
[[nodiscard]] glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.f, 1.f, 0.f}) noexcept;

// `current` turned towards `target` by at most `maxRadians`, keeping the length of `current`.
[[nodiscard]] glm::vec3 RotateTowards(glm::vec3 current, glm::vec3 target,
                                      float maxRadians) noexcept;

// In degrees; 0 when the product of the two lengths is below 10^-15.
[[nodiscard]] float Angle(glm::vec3 from, glm::vec3 to) noexcept;

}  // namespace hexisle::WalkDirection
