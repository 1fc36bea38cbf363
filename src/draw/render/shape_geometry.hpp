// Triangle meshes of the built-in shapes at unit size; the renderer scales them per instance.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace hexisle {

// `color` multiplies the instance's colour: white for plain shapes, the part's colour in models,
// darker on the sides of tiles.
struct ShapeVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color{1.f};
};

// Counter-clockwise triangles seen from outside, flat normals on flat faces.
struct ShapeGeometry {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Corners on a circle of radius 1 in the x-z plane, one along +z; height 1, centred. The top's
// edge is bevelled and the sides are shaded darker, so neighbouring tiles read apart.
[[nodiscard]] ShapeGeometry MakeHexPrismGeometry();
// 1 × 1 × 1, centred.
[[nodiscard]] ShapeGeometry MakeBoxGeometry();
// Radius 1.
[[nodiscard]] ShapeGeometry MakeSphereGeometry(int slices = 18, int stacks = 12);
// Radius 1, height 1, upright along y.
[[nodiscard]] ShapeGeometry MakeCylinderGeometry(int slices = 20);
// Radius 1 and `height` in all, caps included (at least 2), upright along y.
[[nodiscard]] ShapeGeometry MakeCapsuleGeometry(float height, int slices = 18, int capStacks = 6);
// 1 × 1 in the x-y plane, facing -z.
[[nodiscard]] ShapeGeometry MakeQuadGeometry();

}  // namespace hexisle
