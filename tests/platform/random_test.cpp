// The shared random source: reproducible per seed, ranges and shapes as promised.
#include "platform/core/random.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace hexisle {
namespace {

// Checks the shared random source from its results alone, since a seeded generator can be compared
// with itself but not with known numbers. Draw runs 20 rounds over the different kinds of draw and
// gives 160 floats, which the seed test compares between generators. The other tests start from a
// fixed seed, so a failure repeats on the next run, and take many samples to check bounds and
// spread.
std::vector<float> Draw(Random& random) {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(random.Value());
        out.push_back(random.Range(-3.0f, 7.0f));
        out.push_back(static_cast<float>(random.Range(0, 1000)));
        const glm::vec2 inCircle = random.InsideUnitCircle();
        const glm::vec3 onSphere = random.OnUnitSphere();
        out.insert(out.end(), {inCircle.x, inCircle.y, onSphere.x, onSphere.y, onSphere.z});
    }
    return out;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random a(42);
    Random b(7);
    b.Seed(42);
    const std::vector<float> first = Draw(a);
    EXPECT_EQ(first, Draw(b));

    a.Seed(42);
    EXPECT_EQ(first, Draw(a)) << "reseeding restarts the sequence";

    Random other(43);
    EXPECT_NE(first, Draw(other));
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    struct Case {
        float min, max;
    };
    // The third case has its ends swapped and must still fall within -2..7. The fourth has no
    // width, so it can give nothing but 3. The last spans nine orders of magnitude, where float
    // rounding near the upper end matters.
    const Case cases[] = {{0.1f, 0.7f}, {-5.0f, 5.0f}, {7.0f, -2.0f}, {3.0f, 3.0f}, {1e-3f, 1e6f}};
    Random random(1);
    for (const Case& c : cases) {
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        for (int i = 0; i < 10000; ++i) {
            const float v = random.Range(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ".." << c.max;
            ASSERT_LE(v, hi) << c.min << ".." << c.max;
        }
    }
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, IntRangeExcludesItsEndAndReachesEveryOtherValue) {
    Random random(2);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    // The range -3..7 without its end holds ten integers, -3 to 6, and 2000 draws are plenty to
    // hit each.
    EXPECT_EQ(seen.size(), 10u);

    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(random.Range(4, 5), 4);
    EXPECT_EQ(random.Range(5, 5), 5);
    // When the end isn't above the start there is nothing to draw from, and the start comes back.
    EXPECT_EQ(random.Range(5, -1), 5);

    // The widest range must not overflow.
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The span here is 4294967295, which doesn't fit in an int, so the width can't be computed
        // in plain int arithmetic.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        (v < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, CircleAndSphereShapes) {
    Random random(3);
    int outerHalf = 0;
    for (int i = 0; i < 10000; ++i) {
        const glm::vec2 p = random.InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f);
        if (glm::length(p) > std::sqrt(0.5f))
            ++outerHalf;
        ASSERT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
    }
    // Uniform by area: the ring beyond radius sqrt(1/2) holds half the points.
    EXPECT_NEAR(outerHalf / 10000.0, 0.5, 0.03);
}

}  // namespace
}  // namespace hexisle
