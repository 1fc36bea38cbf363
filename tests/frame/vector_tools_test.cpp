// Vector and number helpers: rounding, closest points, angle and NaN clean-up, and the other
// edges that callers rely on.
#include "frame/vector_tools.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "frame/math_ext.hpp"
#include "frame/type_extensions.hpp"

namespace hexisle {
namespace {

using namespace Vector3Tools;

// Feeds the vector and number helpers literal inputs and compares the results with values worked
// out by hand. The tests share no state and need no order. Exact comparison is used where the
// result is representable, and a tolerance where a length comes out of a square root. The closing
// test checks type traits, partly at compile time, so a broken trait stops the build instead of
// failing a run.
TEST(Vector3Tools, RoundToSendsHalvesToTheEvenMultiple) {
    struct Case {
        float value, to, expected;
    };
    // 7 to 2 is also a half: 7 / 2 = 3.5 goes to the even 4, giving 8. 1.26 to 0.5 is not: 2.52
    // goes to 3, giving 1.5.
    const Case cases[] = {{2.5f, 1.f, 2.f},   {3.5f, 1.f, 4.f},    {0.75f, 0.5f, 1.f},
                          {-2.5f, 1.f, -2.f}, {1.26f, 0.5f, 1.5f}, {7.f, 2.f, 8.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RoundTo(c.value, c.to), c.expected) << c.value << " to " << c.to;
    EXPECT_EQ(RoundTo(glm::vec3(2.5f, 3.5f, 0.2f), 1.f), glm::vec3(2.f, 4.f, 0.f));
}

TEST(Vector3Tools, FloatRoundTruncatesTowardZero) {
    EXPECT_FLOAT_EQ(MathExt::FloatRound(1.239f, 2), 1.23f);
    EXPECT_FLOAT_EQ(MathExt::FloatRound(-1.239f, 2), -1.23f);
    EXPECT_FLOAT_EQ(MathExt::FloatRound(5.9f, 0), 5.f);
    // 3e9 does not fit a 32-bit int, so truncating through one would spoil it.
    EXPECT_FLOAT_EQ(MathExt::FloatRound(3e9f, 1), 3e9f);
}

TEST(Vector3Tools, ClosestPointsOnLines) {
    const glm::vec3 a(0.f), b(10.f, 0.f, 0.f);
    EXPECT_EQ(GetClosestPointOnFiniteLine({15.f, 3.f, 0.f}, a, b), b);
    EXPECT_EQ(GetClosestPointOnFiniteLine({-5.f, 3.f, 0.f}, a, b), a);
    EXPECT_EQ(GetClosestPointOnFiniteLine({4.f, 3.f, 0.f}, a, b), glm::vec3(4.f, 0.f, 0.f));
    // A line of zero length has no direction to project on, so its own point is the answer.
    EXPECT_EQ(GetClosestPointOnFiniteLine({4.f, 3.f, 0.f}, a, a), a);
    EXPECT_EQ(GetClosestPointOnInfiniteLine({15.f, 3.f, 0.f}, a, b), glm::vec3(15.f, 0.f, 0.f));
    EXPECT_EQ(GetClosestPointOnInfiniteLine({15.f, 3.f, 0.f}, b, b), b);
}

TEST(Vector3Tools, CorrectAnglesAndGuardCleanUp) {
    // Whole turns are taken off: 270 - 360 = -90, -190 + 360 = 170. Both 180 and -180 are kept as
    // they are.
    EXPECT_EQ(CorrectAngles({270.f, -190.f, 540.f}), glm::vec3(-90.f, 170.f, 180.f));
    EXPECT_EQ(CorrectAngles({-180.f, 720.f, 3610.f}), glm::vec3(-180.f, 0.f, 10.f));
    const float inf = std::numeric_limits<float>::infinity();
    const glm::vec3 guarded = Guard({std::nanf(""), inf, 2.f});
    // Only the NaN becomes zero; infinity passes through.
    EXPECT_EQ(guarded, glm::vec3(0.f, inf, 2.f));
}

TEST(Vector3Tools, RangesDistancesAndEasing) {
    EXPECT_TRUE(IsBetween({1.f, 1.f, 1.f}, glm::vec3(0.f), glm::vec3(1.f)));
    EXPECT_FALSE(IsBetween({1.f, 2.f, 1.f}, glm::vec3(0.f), glm::vec3(1.f)));
    EXPECT_TRUE(IsBetween2D({1.f, 2.f, 1.f}, glm::vec3(0.f), glm::vec3(1.f)));
    // Height is ignored: sides 3 and 4 give 5.
    EXPECT_FLOAT_EQ(FloorDistanceTo({0.f, 9.f, 0.f}, {3.f, -4.f, 4.f}), 5.f);
    EXPECT_EQ(SmoothStep(glm::vec3(0.f), glm::vec3(2.f), 0.5f), glm::vec3(1.f));
    EXPECT_EQ(SmoothStep(glm::vec3(0.f), glm::vec3(2.f), 7.f), glm::vec3(2.f));
    // Lists of different lengths give 1, not a sum of distances.
    EXPECT_FLOAT_EQ(ComputePositionsDiff({glm::vec3(0.f)}, {}), 1.f);
    // The pairwise distances add up: 3 + 4 = 7.
    EXPECT_FLOAT_EQ(ComputePositionsDiff({glm::vec3(0.f), glm::vec3(1.f, 0.f, 0.f)},
                                         {glm::vec3(0.f, 3.f, 0.f), glm::vec3(1.f, 0.f, 4.f)}),
                    7.f);
    EXPECT_EQ(FromVector2({1.f, 2.f}), glm::vec3(1.f, 0.f, 2.f));
    EXPECT_EQ(ScaleY(SetX(glm::vec3(1.f), 5.f), 3.f), glm::vec3(5.f, 3.f, 1.f));
}

TEST(Vector3Tools, RandomDirectionsAreUnitOrZero) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(glm::length(GetRandomDirection()), 1.f, 1e-5f);
        const glm::vec3 flat = GetRandomDirection2D();
        EXPECT_EQ(flat.y, 0.f);
        EXPECT_NEAR(glm::length(flat), 1.f, 1e-5f);
    }
}

template <class T>
struct Box {};
struct Crate : Box<int> {};
struct Plain {};

TEST(TypeExtensions, NamesAndRawGenericBases) {
    static_assert(TypeExtensions::IsSubclassOfRawGeneric<Crate, Box>);
    static_assert(TypeExtensions::IsSubclassOfRawGeneric<Box<float>, Box>);
    static_assert(!TypeExtensions::IsSubclassOfRawGeneric<Plain, Box>);
    // The expected name has no hexisle prefix.
    EXPECT_EQ(TypeExtensions::TypeName<Crate>(), "(anonymous namespace)::Crate");
    EXPECT_EQ(TypeExtensions::TypeName<std::vector<int>>(),
              "std::vector<int, std::allocator<int> >");
}

}  // namespace
}  // namespace hexisle
