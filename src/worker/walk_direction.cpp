// Direction maths of the worker's walk.
#include "worker/walk_direction.hpp"

#include <cmath>

namespace hexisle::WalkDirection {

namespace {
// Works on plain vectors and keeps no state between calls. Both limits are compared with squared
// lengths or products of lengths, which catches vectors too short to normalize. Cosines are
// clamped to -1 to 1 before acos, because rounding could push them just outside and give NaN.
constexpr float kShortestSquared = 1e-15f;
constexpr float kParallelSquared = 1e-12f;
}  // namespace

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) noexcept {
    if (glm::dot(forward, forward) < kParallelSquared)
        return glm::quat(1.f, 0.f, 0.f, 0.f);
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // Looking straight up or down makes the cross product with up vanish, so +z stands in for up.
    if (glm::dot(r, r) < kParallelSquared)
        r = glm::cross(glm::vec3(0.f, 0.f, 1.f), f);
    r = glm::normalize(r);
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

glm::vec3 RotateTowards(glm::vec3 current, glm::vec3 target, float maxRadians) noexcept {
    const float length = glm::length(current);
    if (length * length < kShortestSquared || glm::dot(target, target) < kShortestSquared)
        return current;
    const glm::vec3 from = current / length;
    const glm::vec3 to = glm::normalize(target);
    const float between = std::acos(glm::clamp(glm::dot(from, to), -1.f, 1.f));
    // The angle never exceeds pi, so a limit of pi or more reaches the target in one call.
    if (between <= maxRadians)
        return to * length;
    glm::vec3 axis = glm::cross(from, to);
    // Removing the part of up that lies along from leaves a perpendicular axis. If from is itself
    // vertical, nothing is left, and x takes its place.
    if (glm::dot(axis, axis) < kParallelSquared) {
        // Facing straight away: any perpendicular axis turns it; turning about up is a walk's.
        axis = glm::vec3(0.f, 1.f, 0.f) - from * from.y;
        if (glm::dot(axis, axis) < kParallelSquared)
            axis = glm::vec3(1.f, 0.f, 0.f) - from * from.x;
    }
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

float Angle(glm::vec3 from, glm::vec3 to) noexcept {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < kShortestSquared)
        return 0.f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

}  // namespace hexisle::WalkDirection
