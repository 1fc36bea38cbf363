// The perspective camera the front-end renders through, with world, screen and viewport maths.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/ray.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

// Looks along its transform's forward (+z) with +y up and +x to the right of the picture.
// Screen points are pixels of the screen's resolution with the origin at the bottom left;
// viewport points run 0..1 over the same area. In both, z is the depth: the distance from the
// camera along its forward axis, in world units. Scale of the transform is ignored.
class Camera : public Behaviour {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera (in the order cameras became enabled) whose object carries the
    // tag "MainCamera"; nullptr when there is none.
    [[nodiscard]] static Camera* Main(World& world);

    // Vertical angle of view in degrees, inside (0, 180).
    [[nodiscard]] float fieldOfView() const noexcept { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    [[nodiscard]] float nearClipPlane() const noexcept { return near_; }
    [[nodiscard]] float farClipPlane() const noexcept { return far_; }
    // Needs 0 < near < far.
    void SetClipPlanes(float nearPlane, float farPlane);
    // Width over height: the screen's unless set here.
    [[nodiscard]] float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() noexcept { aspectOverride_ = 0.f; }

    // The screen's resolution, which the screen and viewport points refer to.
    [[nodiscard]] glm::vec2 pixelSize() const;

    // Right-handed view and projection (clip z in -1..1), ready for the renderer.
    [[nodiscard]] glm::mat4 worldToCameraMatrix() const noexcept;
    [[nodiscard]] glm::mat4 projectionMatrix() const;

    [[nodiscard]] glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    [[nodiscard]] glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    [[nodiscard]] glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    // Starts on the near plane.
    [[nodiscard]] Ray ViewportPointToRay(glm::vec2 viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    // What one conversion needs, read once: the screen lookup and the parent chain cost more
    // than the arithmetic.
    struct Lens {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec2 slopeAtEdge;  // camera-space x and y at depth 1 on the viewport's edges
        glm::vec2 pixels;
    };
    [[nodiscard]] Lens MakeLens() const;
    [[nodiscard]] static glm::vec3 WorldToViewport(const Lens& lens, glm::vec3 world) noexcept;
    [[nodiscard]] static glm::vec3 ViewportToWorld(const Lens& lens, glm::vec3 viewport) noexcept;
    [[nodiscard]] static Ray ViewportToRay(const Lens& lens, glm::vec2 viewport,
                                           float nearPlane) noexcept;

    float fieldOfView_ = 60.f;
    float tanHalfFieldOfView_ = 0.57735027f;  // tan(30 degrees), kept with the angle
    float near_ = 0.3f;
    float far_ = 1000.f;
    float aspectOverride_ = 0.f;  // 0: follow the screen
};

}  // namespace hexisle
