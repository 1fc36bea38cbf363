// Ground-plane picking of the hex under the pointer.
#include "editor_view/hex_picking.hpp"

#include "platform/camera/camera.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {

// Turns a screen point into a grid cell: PickCell follows the camera's ray to the plane y = 0, and
// GroundCell converts the point reached.
GridCell GroundCell(glm::vec3 ground, float cellSize) noexcept {
    const glm::ivec2 cell = HexCellAt(ground, cellSize);
    return {cell.x, cell.y};
}

std::optional<GridCell> PickCell(const Camera& camera, glm::vec2 screenPoint, float cellSize) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    if (ray.direction.y > -1e-4f)
        return std::nullopt;
    // From height 10 with direction.y -0.5, along is 20.
    const float along = -ray.origin.y / ray.direction.y;
    return GroundCell(ray.GetPoint(along), cellSize);
}

}  // namespace hexisle
