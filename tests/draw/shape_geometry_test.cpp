// The unit shapes: closed, wound counter-clockwise from outside, normals pointing outwards, and
// inside the bounds the renderer scales them to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "draw/render/shape_geometry.hpp"

namespace hexisle {
namespace {

// Checks generated meshes triangle by triangle, without a renderer. Each ShapeCase pairs a
// generator with the half extents its vertices must stay within, and the parameterised test builds
// the mesh and tests its bounds, normal lengths and winding. The winding check measures from the
// origin, so a new case must be convex and centred there. The quad has no inside and gets a test
// of its own.
struct ShapeCase {
    std::string name;
    std::function<ShapeGeometry()> make;
    glm::vec3 halfExtents;
};

class UnitShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(UnitShapes, FacesOutwardsWithMatchingNormalsInsideTheirBounds) {
    const ShapeGeometry g = GetParam().make();
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    for (const ShapeVertex& v : g.vertices) {
        EXPECT_LE(glm::abs(v.position.x), GetParam().halfExtents.x + 1e-4f);
        EXPECT_LE(glm::abs(v.position.y), GetParam().halfExtents.y + 1e-4f);
        EXPECT_LE(glm::abs(v.position.z), GetParam().halfExtents.z + 1e-4f);
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
    }
    int degenerate = 0;
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        const ShapeVertex& a = g.vertices.at(g.indices[i]);
        const ShapeVertex& b = g.vertices.at(g.indices[i + 1]);
        const ShapeVertex& c = g.vertices.at(g.indices[i + 2]);
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the triangle's area. A near-zero length has no usable direction, so such
        // triangles are counted and skipped.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-6f) {
            ++degenerate;  // the poles of round shapes
            continue;
        }
        const glm::vec3 centroid = (a.position + b.position + c.position) / 3.f;
        // Convex and centred: counter-clockwise from outside faces away from the origin.
        EXPECT_GT(glm::dot(face, centroid), 0.f) << "triangle " << i / 3 << " is wound inwards";
        // Summing the three corner normals lets smooth shapes pass, where a single corner's normal
        // may lean away from the flat face.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.f)
            << "triangle " << i / 3 << " disagrees with its normals";
    }
    // Fewer than a third of the triangles may be degenerate: of 300, at most 99. Without this
    // limit a collapsed mesh would skip the winding checks and pass.
    EXPECT_LT(degenerate * 3, static_cast<int>(g.indices.size()) / 3);
}

// The capsule's argument is its full height, so 4 gives a half height of 2. For a height of 1 the
// bound is 1 and not 0.5, since the round ends of radius 1 need that much room.
INSTANTIATE_TEST_SUITE_P(
    Shapes, UnitShapes,
    ::testing::Values(
        ShapeCase{"hex", MakeHexPrismGeometry, {0.8661f, 0.5f, 1.f}},
        ShapeCase{"box", MakeBoxGeometry, glm::vec3(0.5f)},
        ShapeCase{"sphere", [] { return MakeSphereGeometry(); }, glm::vec3(1.f)},
        ShapeCase{"cylinder", [] { return MakeCylinderGeometry(); }, {1.f, 0.5f, 1.f}},
        ShapeCase{"capsule", [] { return MakeCapsuleGeometry(4.f); }, {1.f, 2.f, 1.f}},
        ShapeCase{"short capsule", [] { return MakeCapsuleGeometry(1.f); }, {1.f, 1.f, 1.f}}),
    [](const auto& testInfo) {
        std::string name = testInfo.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "short
        // capsule" becomes "short_capsule".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(UnitShapes, QuadFacesMinusZ) {
    const ShapeGeometry quad = MakeQuadGeometry();
    ASSERT_EQ(quad.indices.size(), 6u);
    for (const ShapeVertex& v : quad.vertices)
        EXPECT_EQ(v.normal, glm::vec3(0.f, 0.f, -1.f));
    // The first triangle's winding must agree with the normals: its cross product has to point to
    // negative z as well.
    const glm::vec3 face = glm::cross(
        quad.vertices[quad.indices[1]].position - quad.vertices[quad.indices[0]].position,
        quad.vertices[quad.indices[2]].position - quad.vertices[quad.indices[0]].position);
    EXPECT_LT(face.z, 0.f);
}

}  // namespace
}  // namespace hexisle
