// A half-line from a point along a unit direction, as cameras cast through screen points.
#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace hexisle {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};  // unit length

    [[nodiscard]] glm::vec3 GetPoint(float distance) const noexcept {
        return origin + direction * distance;
    }

    // Distance along the ray to the plane through `point` with `normal`; none when the ray runs
    // parallel to it or the plane lies behind the origin.
    [[nodiscard]] std::optional<float> IntersectPlane(glm::vec3 point,
                                                      glm::vec3 normal) const noexcept {
        const float facing = glm::dot(direction, normal);
        if (glm::abs(facing) < 1e-6f)
            return std::nullopt;
        const float distance = glm::dot(point - origin, normal) / facing;
        if (distance < 0.f)
            return std::nullopt;
        return distance;
    }
};

}  // namespace hexisle
