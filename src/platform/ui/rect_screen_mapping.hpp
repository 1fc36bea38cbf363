// Conversions between screen points and interface rectangles, for overlays and camera-seen
// canvases.
#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace hexisle {

class Camera;
class RectTransform;

// `camera` is the canvas's event camera: none for an overlay, where world units are screen
// pixels and a screen point meets a rectangle straight along the z axis. With a camera the
// point's ray meets the rectangle's plane; a plane edge-on or behind the camera gives none.

[[nodiscard]] std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                          glm::vec2 screenPoint,
                                                                          const Camera* camera);
// In the rectangle's local space, where its pivot is the origin (the space of `rect()`).
[[nodiscard]] std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                          glm::vec2 screenPoint,
                                                                          const Camera* camera);
[[nodiscard]] bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                const Camera* camera);
// Where a world point shows on the screen, in pixels.
[[nodiscard]] glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);

// The line in the world that one screen point stands for; made once and met with many planes.
class ScreenLine {
  public:
    ScreenLine(glm::vec2 screenPoint, const Camera* camera);

    // Where the line meets the plane z = 0 of the space that `worldToLocal` maps the world into.
    [[nodiscard]] std::optional<glm::vec2> MeetLocalPlane(const glm::mat4& worldToLocal) const;

  private:
    glm::vec3 origin_;
    glm::vec3 direction_;
    bool bothWays_;  // an overlay is met in front of and behind the screen alike
};

}  // namespace hexisle
