// Helpers over transforms: scene paths, on-screen checks, nearest transform, recursive centring
// and extents, distances.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frame/vector_tools.hpp"
#include "platform/scene/transform.hpp"

namespace hexisle {

// Anything that projects world points to screen pixels (x right, y up, z depth).
template <class Camera>
concept ScreenProjection = requires(const Camera& camera, glm::vec3 point) {
    { camera.WorldToScreenPoint(point) } -> std::convertible_to<glm::vec3>;
};

namespace TransformExtensions {

struct Extents {
    glm::vec3 min;
    glm::vec3 max;
};

// The names of t and its ancestors, root first, joined by "/".
[[nodiscard]] std::string GetPath(const Transform& t);

// t's position, projected by the camera, lies within the screen rectangle (edges included).
template <ScreenProjection Camera>
[[nodiscard]] bool IsOnScreen(const Transform& t, const Camera& camera, glm::vec2 screenSize) {
    const glm::vec3 screen = camera.WorldToScreenPoint(t.position());
    return 0.f <= screen.x && screen.x <= screenSize.x && 0.f <= screen.y &&
           screen.y <= screenSize.y;
}

template <class Item>
requires HasTransform<Item>
[[nodiscard]] Item GetClosestTransform(const Transform& t, const std::vector<Item>& list) {
    return Vector3Tools::GetClosestTransform(t.position(), list);
}

// Zeroes the local position of t and of every descendant.
void CentralizeRecursively(Transform& t);

// Per-axis corners of the world positions of t and all its descendants.
[[nodiscard]] Extents GetExtentsRecursively(const Transform& t);
// The same over several trees; with none, min is the largest float and max its negative.
[[nodiscard]] Extents GetExtentsRecursively(const std::vector<const Transform*>& list);

[[nodiscard]] float DistanceTo(const Transform& t, const Transform& other);

}  // namespace TransformExtensions
}  // namespace hexisle
