// Camera projections computed from the transform directly, so they hold between frames too.
#include "platform/camera/camera.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/display/enabled_set.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Below this depth a point counts as on the camera plane: its projection is pinned, not infinite.
constexpr float kMinDepth = 1e-6f;

float SafeDepth(float depth) {
    if (std::abs(depth) >= kMinDepth)
        return depth;
    return depth < 0.f ? -kMinDepth : kMinDepth;
}

}  // namespace

Camera* Camera::Main(World& world) {
    const auto* cameras = world.FindSystem<EnabledSet<Camera>>();
    if (!cameras)
        return nullptr;
    for (Camera* camera : cameras->Members())
        if (camera->gameObject().CompareTag(kMainCameraTag))
            return camera;
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    if (!(degrees > 0.f && degrees < 180.f))
        throw std::invalid_argument("Camera field of view must lie inside (0, 180): " +
                                    std::to_string(degrees) + " on " + gameObject().ScenePath());
    fieldOfView_ = degrees;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane > 0.f && farPlane > nearPlane && std::isfinite(farPlane)))
        throw std::invalid_argument(
            "Camera clip planes need 0 < near < far: " + std::to_string(nearPlane) + ", " +
            std::to_string(farPlane) + " on " + gameObject().ScenePath());
    near_ = nearPlane;
    far_ = farPlane;
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.f)
        return aspectOverride_;
    return world().System<Screen>().aspect();
}

void Camera::SetAspect(float aspect) {
    if (!(aspect > 0.f && std::isfinite(aspect)))
        throw std::invalid_argument("Camera aspect must be positive: " + std::to_string(aspect) +
                                    " on " + gameObject().ScenePath());
    aspectOverride_ = aspect;
}

glm::vec2 Camera::pixelSize() const {
    return world().System<Screen>().size();
}

glm::mat4 Camera::worldToCameraMatrix() const noexcept {
    // Our cameras look along +z; the renderer's convention looks along -z.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.f), transform().position()) *
                                    glm::mat4_cast(transform().rotation());
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView_), aspect(), near_, far_);
}

glm::vec2 Camera::ViewportToSlope(glm::vec2 viewport) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    const glm::vec2 ndc = viewport * 2.f - 1.f;
    return {ndc.x * tanHalf * aspect(), ndc.y * tanHalf};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const float depth = SafeDepth(local.z);
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    const glm::vec2 ndc{local.x / (depth * tanHalf * aspect()), local.y / (depth * tanHalf)};
    return {(ndc + 1.f) * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const glm::vec2 slope = ViewportToSlope(glm::vec2(viewport));
    const glm::vec3 local{slope * viewport.z, viewport.z};
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {glm::vec2(viewport) * pixelSize(), viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {glm::vec2(screen) / pixelSize(), screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    const glm::vec2 slope = ViewportToSlope(viewport);
    const glm::vec3 direction = glm::normalize(transform().rotation() * glm::vec3(slope, 1.f));
    return {ViewportToWorldPoint({viewport, near_}), direction};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay(screen / pixelSize());
}

void Camera::OnEnable() {
    world().System<EnabledSet<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    if (auto* cameras = world().FindSystem<EnabledSet<Camera>>())
        cameras->Remove(*this);
}

}  // namespace hexisle
