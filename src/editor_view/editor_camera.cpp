// The orbit camera's pose from its ground point, turn, tilt and distance.
#include "editor_view/editor_camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.hpp"

namespace hexisle {
namespace {

// Keeps an orbit camera as a target point, yaw, pitch and distance, and works out its position
// only when asked. Frame, Pan, Orbit and Zoom change these values, and Apply passes the result to
// a Transform.
constexpr float kMinPitch = 15.f;
constexpr float kMaxPitch = 89.f;
constexpr float kMinDistance = 3.f;
constexpr float kMaxDistance = 400.f;
constexpr float kDegreesPerPoint = 0.3f;
constexpr float kPanPerPointAndDistance = 0.0015f;
constexpr float kZoomStep = 0.9f;

}  // namespace

void EditorCamera::Frame(glm::vec3 centre, float radius) noexcept {
    target_ = centre;
    // A radius of 5 gives 5 * 2.2 + 6 = 17. Yaw and pitch stay as they are.
    distance_ = std::clamp(radius * 2.2f + 6.f, kMinDistance, kMaxDistance);
}

void EditorCamera::Pan(glm::vec2 drag) noexcept {
    const float yaw = glm::radians(yawDegrees_);
    const glm::vec3 right{std::cos(yaw), 0.f, -std::sin(yaw)};
    const glm::vec3 ahead{std::sin(yaw), 0.f, std::cos(yaw)};
    // Scaling by distance keeps the drag in proportion to the view: at distance 18 a 100-point
    // drag moves the target 2.7 units. Both directions are level, so its height does not change.
    const float scale = kPanPerPointAndDistance * distance_;
    target_ -= right * drag.x * scale;
    target_ += ahead * drag.y * scale;
}

void EditorCamera::Orbit(glm::vec2 drag) noexcept {
    yawDegrees_ = std::fmod(yawDegrees_ + drag.x * kDegreesPerPoint, 360.f);
    // Stopping at 89 degrees keeps the view from pointing straight down, where it has no
    // horizontal direction left.
    pitchDegrees_ = std::clamp(pitchDegrees_ + drag.y * kDegreesPerPoint, kMinPitch, kMaxPitch);
}

void EditorCamera::Zoom(float steps) noexcept {
    // Negative steps move away: from 18, one step gives 16.2 and minus one gives 20.
    distance_ = std::clamp(distance_ * std::pow(kZoomStep, steps), kMinDistance, kMaxDistance);
}

// `back` has length 1, so the eye stands exactly distance_ from the target.
glm::vec3 EditorCamera::eye() const noexcept {
    const float yaw = glm::radians(yawDegrees_);
    const float pitch = glm::radians(pitchDegrees_);
    // Forward is +z, so the camera stands on the -z side of its point.
    const glm::vec3 back{-std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                         -std::cos(yaw) * std::cos(pitch)};
    return target_ + back * distance_;
}

void EditorCamera::Apply(Transform& camera) const noexcept {
    camera.SetPosition(eye());
    camera.LookAt(target_);
}

}  // namespace hexisle
