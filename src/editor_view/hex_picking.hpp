// Which hex lies under a point of the screen: the pointer's ray met with the ground plane and
// rounded to the pointy-top grid.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "editor/edit_values.hpp"

namespace hexisle {

class Camera;

// The cell whose hexagon holds the ground point (x, z).
[[nodiscard]] GridCell GroundCell(glm::vec3 ground, float cellSize) noexcept;

// None when the ray misses the ground (it points at the sky).
[[nodiscard]] std::optional<GridCell> PickCell(const Camera& camera, glm::vec2 screenPoint,
                                               float cellSize);

}  // namespace hexisle
