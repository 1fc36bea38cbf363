// EditorCamera: the editor's free camera, orbiting a point on the ground: pan moves the point,
// orbit turns about it, zoom changes the distance.
#pragma once

#include <glm/glm.hpp>

namespace hexisle {

class Transform;

class EditorCamera {
  public:
    // Looks at `centre` from the south-east, far enough for an island of `radius` cells.
    void Frame(glm::vec3 centre, float radius) noexcept;
    // In window points of a drag: the ground point follows the pointer.
    void Pan(glm::vec2 drag) noexcept;
    void Orbit(glm::vec2 drag) noexcept;
    // Wheel steps; each brings the camera a tenth closer.
    void Zoom(float steps) noexcept;

    [[nodiscard]] glm::vec3 eye() const noexcept;
    [[nodiscard]] glm::vec3 target() const noexcept { return target_; }
    void Apply(Transform& camera) const noexcept;

  private:
    glm::vec3 target_{0.f};
    float yawDegrees_ = 0.f;
    float pitchDegrees_ = 55.f;
    float distance_ = 18.f;
};

}  // namespace hexisle
