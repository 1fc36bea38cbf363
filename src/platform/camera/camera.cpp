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

// Pins near-zero depths to 1e-6 but keeps the sign, so a point just behind the camera still
// projects as one behind it. Exactly zero counts as in front.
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
    return cameras->FindFirst(
        [](const Camera& camera) { return camera.gameObject().CompareTag(kMainCameraTag); });
}

void Camera::SetFieldOfView(float degrees) {
    // Stated as a negated range so that NaN, which fails both comparisons, is rejected as well.
    if (!(degrees > 0.f && degrees < 180.f))
        throw std::invalid_argument("Camera field of view must lie inside (0, 180): " +
                                    std::to_string(degrees) + " on " + gameObject().ScenePath());
    fieldOfView_ = degrees;
    // Must change together with the angle: the point conversions read only this tangent, while
    // projectionMatrix reads fieldOfView_. 90 degrees gives 1.
    tanHalfFieldOfView_ = std::tan(glm::radians(degrees) * 0.5f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // NaN fails these comparisons too. An infinite near plane is caught because no far plane can
    // exceed it.
    if (!(nearPlane > 0.f && farPlane > nearPlane && std::isfinite(farPlane)))
        throw std::invalid_argument(
            "Camera clip planes need 0 < near < far: " + std::to_string(nearPlane) + ", " +
            std::to_string(farPlane) + " on " + gameObject().ScenePath());
    near_ = nearPlane;
    far_ = farPlane;
}

float Camera::aspect() const {
    // Zero means no override, which is why SetAspect refuses it and ResetAspect stores it.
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
    // The flip is applied after the inverse, in camera space: a point 5 units ahead has z = 5
    // there and ends at -5, where the projection expects it.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView_), aspect(), near_, far_);
}

// Gathers everything a conversion needs in one go. With 60 degrees and a 16:9 aspect, slopeAtEdge
// is about (1.026, 0.577).
Camera::Lens Camera::MakeLens() const {
    const Screen& screen = world().System<Screen>();
    const float tanHalf = tanHalfFieldOfView_;
    const float widthOverHeight = aspectOverride_ > 0.f ? aspectOverride_ : screen.aspect();
    return {transform().position(),
            transform().rotation(),
            {tanHalf * widthOverHeight, tanHalf},
            screen.size()};
}

glm::vec3 Camera::WorldToViewport(const Lens& lens, glm::vec3 world) noexcept {
    const glm::vec3 local = glm::inverse(lens.rotation) * (world - lens.position);
    // With slopeAtEdge (1, 1), the camera-space point (1, 0, 2) gives ndc (0.5, 0) and viewport
    // (0.75, 0.5). A negative depth mirrors x and y, so callers must check z before using them.
    const glm::vec2 ndc = glm::vec2(local) / (SafeDepth(local.z) * lens.slopeAtEdge);
    // The depth goes out as measured, not pinned, so its sign still tells front from behind.
    return {(ndc + 1.f) * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorld(const Lens& lens, glm::vec3 viewport) noexcept {
    // Undoes WorldToViewport: viewport (0.75, 0.5) with slopeAtEdge (1, 1) gives slope (0.5, 0),
    // which at depth 2 is the camera-space point (1, 0, 2). At depth 0 every viewport point lands
    // on the camera itself.
    const glm::vec2 slope = (glm::vec2(viewport) * 2.f - 1.f) * lens.slopeAtEdge;
    return lens.position + lens.rotation * glm::vec3(slope * viewport.z, viewport.z);
}

Ray Camera::ViewportToRay(const Lens& lens, glm::vec2 viewport, float nearPlane) noexcept {
    const glm::vec2 slope = (viewport * 2.f - 1.f) * lens.slopeAtEdge;
    // nearPlane is a depth along the forward axis, not a length along the ray, so off-centre rays
    // start further than that from the camera.
    return {ViewportToWorld(lens, {viewport, nearPlane}),
            glm::normalize(lens.rotation * glm::vec3(slope, 1.f))};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    return WorldToViewport(MakeLens(), world);
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    return ViewportToWorld(MakeLens(), viewport);
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    // Only x and y scale; the depth passes through. On a 1920 by 1080 screen, viewport (0.5, 0.5)
    // is pixel (960, 540).
    return {glm::vec2(viewport) * pixelSize(), viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {glm::vec2(screen) / pixelSize(), screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    // The same lens serves the projection and the pixel scaling, so the screen is looked up once.
    const Lens lens = MakeLens();
    const glm::vec3 viewport = WorldToViewport(lens, world);
    return {glm::vec2(viewport) * lens.pixels, viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const Lens lens = MakeLens();
    return ViewportToWorld(lens, {glm::vec2(screen) / lens.pixels, screen.z});
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    return ViewportToRay(MakeLens(), viewport, near_);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const Lens lens = MakeLens();
    return ViewportToRay(lens, screen / lens.pixels, near_);
}

void Camera::OnEnable() {
    world().System<EnabledSet<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    // Uses FindSystem and tolerates null, so disabling works when the world holds no camera set.
    if (auto* cameras = world().FindSystem<EnabledSet<Camera>>())
        cameras->Remove(*this);
}

}  // namespace hexisle
