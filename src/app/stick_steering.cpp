// Stick steering: solves the walk's stick-to-ground mapping backwards.
#include "app/stick_steering.hpp"

#include <cmath>

#include "platform/scene/transform.hpp"
#include "worker/walk_direction.hpp"

namespace hexisle {
namespace {
constexpr float kShortest = 1e-6f;
}

glm::vec2 StickTowards(glm::vec3 groundDirection, const Transform* camera) noexcept {
    const glm::vec2 wanted{groundDirection.x, groundDirection.z};
    if (glm::length(wanted) < kShortest)
        return glm::vec2(0.f);
    // The same frame the walk builds: forward along the camera's left, flattened.
    const glm::vec3 cameraRight = camera ? camera->right() : glm::vec3(1.f, 0.f, 0.f);
    const glm::quat frame = WalkDirection::LookRotation({-cameraRight.x, 0.f, -cameraRight.z});
    // The walk is `frame * (v, 0, -h)`: the ground vectors of one unit of each stick axis.
    const glm::vec3 horizontal = frame * glm::vec3(0.f, 0.f, -1.f);
    const glm::vec3 vertical = frame * glm::vec3(1.f, 0.f, 0.f);
    const float det = horizontal.x * vertical.z - vertical.x * horizontal.z;
    if (std::abs(det) < kShortest)
        return glm::vec2(0.f);
    const float h = (wanted.x * vertical.z - vertical.x * wanted.y) / det;
    const float v = (horizontal.x * wanted.y - wanted.x * horizontal.z) / det;
    const glm::vec2 stick{h, v};
    const float length = glm::length(stick);
    return length < kShortest ? glm::vec2(0.f) : stick / length;
}

}  // namespace hexisle
