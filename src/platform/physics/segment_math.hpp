// Closest points on segments: the building block of the round-shape and polytope distance tests.
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace hexisle::segment_math {

inline constexpr float kParallelEpsilon = 1e-12f;

// Parameter in [0, 1] of the point of segment a-b nearest to p.
[[nodiscard]] inline float ClosestParameter(glm::vec3 p, glm::vec3 a, glm::vec3 b) noexcept {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared <= kParallelEpsilon)
        return 0.f;
    return std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.f, 1.f);
}

[[nodiscard]] inline glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) noexcept {
    return a + (b - a) * ClosestParameter(p, a, b);
}

struct PointPair {
    glm::vec3 onFirst{0.f};
    glm::vec3 onSecond{0.f};
};

// Nearest points of segments p1-q1 and p2-q2; degenerate segments act as points.
[[nodiscard]] inline PointPair ClosestBetweenSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2,
                                                      glm::vec3 q2) noexcept {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.f;
    float t = 0.f;
    if (a <= kParallelEpsilon && e <= kParallelEpsilon)
        return {p1, p2};
    if (a <= kParallelEpsilon) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kParallelEpsilon) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments: any s works; 0 keeps the result stable.
            s = denominator > kParallelEpsilon * a * e
                    ? std::clamp((b * f - c * e) / denominator, 0.f, 1.f)
                    : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

}  // namespace hexisle::segment_math
