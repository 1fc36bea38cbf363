// Baked models: parts land where the model's bounds say, in their colours, with unit normals.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "draw/render/model_geometry.hpp"
#include "platform/render/model.hpp"

namespace hexisle {
namespace {

TEST(ModelGeometry, BakedPartsMatchTheModelBoundsAndColours) {
    Model model;
    const Color red{1.f, 0.f, 0.f, 1.f};
    const Color blue{0.f, 0.f, 1.f, 1.f};
    // A turned, scaled box and a capsule off to the side.
    model.parts.push_back({Mesh::Box({2.f, 1.f, 0.5f}),
                           {0.f, 1.f, 0.f},
                           glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)),
                           glm::vec3(1.f, 2.f, 1.f),
                           red});
    model.parts.push_back(
        {Mesh::Capsule(0.25f, 1.f), {3.f, 0.5f, 0.f}, {1.f, 0.f, 0.f, 0.f}, glm::vec3(1.f), blue});
    const ShapeGeometry baked = MakeModelGeometry(model);
    ASSERT_FALSE(baked.vertices.empty());
    glm::vec3 lo(1e9f);
    glm::vec3 hi(-1e9f);
    int reds = 0;
    for (const ShapeVertex& v : baked.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
        reds += v.color == red ? 1 : 0;
    }
    EXPECT_EQ(reds, static_cast<int>(MakeBoxGeometry().vertices.size()));
    const glm::vec3 expectedLo{-0.25f, 0.f, -1.f};
    const glm::vec3 expectedHi{3.25f, 2.f, 1.f};
    for (int axis = 0; axis < 3; ++axis) {
        // Round parts are faceted, so their vertices fall a little inside the bounds.
        EXPECT_NEAR(lo[axis], expectedLo[axis], 0.01f) << axis;
        EXPECT_NEAR(hi[axis], expectedHi[axis], 0.01f) << axis;
        EXPECT_NEAR(model.BoundsMin()[axis], expectedLo[axis], 1e-4f) << axis;
        EXPECT_NEAR(model.BoundsMax()[axis], expectedHi[axis], 1e-4f) << axis;
    }
    for (const std::uint32_t index : baked.indices)
        ASSERT_LT(index, baked.vertices.size());
}

}  // namespace
}  // namespace hexisle
