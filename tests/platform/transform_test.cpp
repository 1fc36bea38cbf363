// World values of nested transforms: points through rotated, non-uniformly scaled parents agree
// with the matrices, setters undo the getters, and a parent squashed to zero yields no NaN.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Builds three-level chains of transforms and checks that their world values agree however they
// are reached: through the point functions, the matrices, or a setter followed by its getter. Each
// check runs on the leaf, so the values of all three levels go into it. A separate test squashes a
// parent on two axes and places a child in the world below it.
constexpr float kTolerance = 1e-4f;

struct Level {
    glm::vec3 position;
    glm::vec3 eulerDegrees;
    glm::vec3 scale;
};

// Levels run from the root to the leaf, each given relative to the one before.
struct Chain {
    const char* name;
    Level levels[3];
};

const Chain kChains[] = {
    {"plain offsets",
     {{{1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
      {{-4, 0, 2}, {0, 0, 0}, {1, 1, 1}},
      {{0.5f, 0, 0}, {0, 0, 0}, {1, 1, 1}}}},
    {"turns and uniform scale",
     {{{10, 0, -5}, {0, 90, 0}, {2, 2, 2}},
      {{1, 0, 0}, {30, 0, 0}, {0.5f, 0.5f, 0.5f}},
      {{0, 1, 0}, {0, 0, 45}, {3, 3, 3}}}},
    {"non-uniform scale under turns",
     {{{3, -1, 2}, {10, 20, 30}, {1, 2, 3}},
      {{-2, 4, 1}, {45, -60, 15}, {0.5f, 4, 1}},
      {{1, 1, 1}, {0, 180, 90}, {2, 1, 0.25f}}}},
};

class Transforms : public ::testing::TestWithParam<Chain> {
  protected:
    // The first level gets a null parent and becomes a root; each later one hangs under the
    // transform made before it. Returns the leaf, which belongs to world_ and lasts as long as the
    // fixture.
    Transform& Build() {
        Transform* parent = nullptr;
        for (const Level& level : GetParam().levels) {
            Transform& t = world_.CreateObject("level", parent).transform();
            t.SetLocalPosition(level.position);
            t.SetLocalEulerAngles(level.eulerDegrees);
            t.SetLocalScale(level.scale);
            parent = &t;
        }
        return *parent;
    }

    World world_;
};

bool Near(glm::vec3 a, glm::vec3 b) {
    // The tolerance grows with the length of b, so the expected value goes second. At length 9
    // each axis may differ by 0.001, near zero by 0.0001.
    return glm::all(glm::epsilonEqual(a, b, kTolerance * (1.f + glm::length(b))));
}

TEST_P(Transforms, PointsAgreeWithTheMatricesBothWays) {
    Transform& leaf = Build();
    for (const glm::vec3 local : {glm::vec3(0.f), glm::vec3(1, -2, 0.5f), glm::vec3(-3, 4, 7)}) {
        const glm::vec3 byMatrix = glm::vec3(leaf.localToWorldMatrix() * glm::vec4(local, 1.f));
        EXPECT_TRUE(Near(leaf.TransformPoint(local), byMatrix)) << GetParam().name;
        // The way back starts from the matrix result, so an error in TransformPoint can't cancel
        // out one in InverseTransformPoint.
        const glm::vec3 back = glm::vec3(leaf.worldToLocalMatrix() * glm::vec4(byMatrix, 1.f));
        EXPECT_TRUE(Near(leaf.InverseTransformPoint(byMatrix), back)) << GetParam().name;
        EXPECT_TRUE(Near(back, local)) << GetParam().name;
    }
    // glm matrices are stored by column, and index 3 is the translation, which is where the local
    // origin lands.
    EXPECT_TRUE(Near(leaf.position(), glm::vec3(leaf.localToWorldMatrix()[3])));
}

TEST_P(Transforms, SettingTheWorldPositionReadsBackTheSame) {
    Transform& leaf = Build();
    const glm::vec3 target{7.f, -3.f, 12.f};
    leaf.SetPosition(target);
    EXPECT_TRUE(Near(leaf.position(), target)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Chains, Transforms, ::testing::ValuesIn(kChains));

// A scale tween that ends at zero must not turn the children's positions into NaN.
TEST(TransformsSquashed, AParentScaledToZeroKeepsChildPositionsFinite) {
    World world;
    Transform& parent = world.CreateObject("parent").transform();
    Transform& child = world.CreateObject("child", &parent).transform();
    parent.SetPosition({2.f, 0.f, 1.f});
    // With zero scale on x and z, no local value can bring the child to world x 5 or z -4, and a
    // plain division by the scale would give infinity or NaN. On y the scale is 1 and the parent
    // sits at 0, so a local y of 3 reads back as 3.
    parent.SetLocalScale({0.f, 1.f, 0.f});
    child.SetPosition({5.f, 3.f, -4.f});
    const glm::vec3 local = child.localPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    EXPECT_FLOAT_EQ(child.position().y, 3.f);  // the axis that still has a scale
}

}  // namespace
}  // namespace hexisle
