// Transform helpers: paths, centring and extents over a small tree, screen checks.
#include "frame/transform_extensions.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using namespace TransformExtensions;

// Pixels = world x and y: enough to check the screen rectangle.
struct FlatCamera {
    // The depth is fixed at 1, so each point counts as in front of the camera and only x and y
    // decide the result.
    glm::vec3 WorldToScreenPoint(glm::vec3 p) const { return {p.x, p.y, 1.f}; }
};

struct Tree {
    World world;
    GameObject& root = world.CreateObject("Island");
    GameObject& hex = world.CreateObject("Hex", &root.transform());
    GameObject& house = world.CreateObject("House", &hex.transform());

    // Local offsets add up to these world positions: root (1, 0, 0), hex (1, 2, -3) and house (5,
    // 2, -3).
    Tree() {
        root.transform().SetPosition({1.f, 0.f, 0.f});
        hex.transform().SetLocalPosition({0.f, 2.f, -3.f});
        house.transform().SetLocalPosition({4.f, 0.f, 0.f});
    }
};

TEST(TransformExtensions, PathExtentsAndCentring) {
    Tree tree;
    EXPECT_EQ(GetPath(tree.house.transform()), "Island/Hex/House");
    const Extents extents = GetExtentsRecursively(tree.root.transform());
    // Each axis is taken on its own: y 0 comes from the root and z -3 from the other two, so no
    // object needs to stand at this corner.
    EXPECT_EQ(extents.min, glm::vec3(1.f, 0.f, -3.f));
    EXPECT_EQ(extents.max, glm::vec3(5.f, 2.f, 0.f));
    const Extents none = GetExtentsRecursively(std::vector<const Transform*>{});
    // With nothing to measure the extents stay inverted, min at the largest float and max at the
    // lowest, so a caller must check for an empty list.
    EXPECT_EQ(none.min.x, std::numeric_limits<float>::max());
    EXPECT_EQ(none.max.x, -std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(DistanceTo(tree.root.transform(), tree.house.transform()),
                    glm::length(glm::vec3(4.f, 2.f, -3.f)));

    CentralizeRecursively(tree.hex.transform());
    // The offsets of both hex and house are gone, which puts the house at the root's position. The
    // root is above the starting point and does not move.
    EXPECT_EQ(tree.house.transform().position(), glm::vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(tree.root.transform().position(), glm::vec3(1.f, 0.f, 0.f));
}

TEST(TransformExtensions, OnScreenIncludesTheEdgesAndClosestPicksTheNearest) {
    Tree tree;
    const glm::vec2 screen(5.f, 2.f);
    EXPECT_TRUE(IsOnScreen(tree.hex.transform(), FlatCamera{}, screen));  // (1, 2): the top edge
    EXPECT_FALSE(IsOnScreen(tree.house.transform(), FlatCamera{}, {4.f, 2.f}));  // x 5 beyond 4
    // The house comes first but is farther away, about 5.4 against 3.6 for the hex, so the answer
    // depends on distance and not on list order.
    const std::vector<Transform*> list = {&tree.house.transform(), &tree.hex.transform()};
    EXPECT_EQ(GetClosestTransform(tree.root.transform(), list), &tree.hex.transform());
    EXPECT_EQ(GetClosestTransform(tree.root.transform(), std::vector<Transform*>{}), nullptr);
}

}  // namespace
}  // namespace hexisle
