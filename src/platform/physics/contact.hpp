// Solid contacts: how near two solids must come to count as touching, and where they touch.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/shapes.hpp"

namespace hexisle {

// A character controller rests a hair away from what it slid along; within this distance a body
// still touches it.
inline constexpr float kContactOffset = 0.005f;

// The shape grown by `margin` on every side (boxes and prisms by at least that much).
[[nodiscard]] Shape Inflated(const Shape& shape, float margin) noexcept;

struct ContactPoint {
    glm::vec3 point{0.f};   // on the surface of `other`
    glm::vec3 normal{0.f};  // from there towards `receiver`'s core; zero when the core is inside
};

// Measured from the receiver's core: the centre, or a capsule's segment.
[[nodiscard]] ContactPoint ContactBetween(const Shape& receiver, const Shape& other) noexcept;

}  // namespace hexisle
