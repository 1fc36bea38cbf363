// Point and segment queries against world-space shapes; the narrow phase and the controller use
// them.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/shapes.hpp"

namespace hexisle {

// Shapes are solid: a point inside is its own closest point.
[[nodiscard]] glm::vec3 ClosestPoint(const Shape& shape, glm::vec3 point) noexcept;
// Points on the surface count as inside.
[[nodiscard]] bool Contains(const Shape& shape, glm::vec3 point) noexcept;

struct SegmentProximity {
    float distance = 0.f;  // 0 when the segment touches or enters the shape
    glm::vec3 onSegment{0.f};
    glm::vec3 onShape{0.f};
};

// Nearest points between segment a-b (a point when a == b) and the solid shape.
[[nodiscard]] SegmentProximity NearestToSegment(const Shape& shape, glm::vec3 a,
                                                glm::vec3 b) noexcept;

}  // namespace hexisle
