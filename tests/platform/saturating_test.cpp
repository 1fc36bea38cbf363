// Saturating sums and products at both ends of the type.
#include "platform/core/saturating.hpp"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace hexisle {
namespace {

// Runs a table of 32-bit pairs through the saturating sum and product and compares each result
// with a written-out one.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Saturating, StopsAtTheLimitsAndIsExactInBetween) {
    struct Case {
        std::int32_t a, b, sum, product;
    };
    // The minimum times -1 is 2147483648, one past the maximum, so it must stop at the maximum;
    // the minimum plus the maximum is exactly -1.
    for (const Case& c :
         {Case{2, 3, 5, 6}, Case{kMax, 1, kMax, kMax}, Case{kMax - 5, kMax, kMax, kMax},
          Case{kMin, -1, kMin, kMax}, Case{kMin, kMax, -1, kMin}, Case{-7, 3, -4, -21},
          Case{kMax, -2, kMax - 2, kMin}}) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
    static_assert(SaturatingAdd<std::uint8_t>(200, 100) == 255);
}

}  // namespace
}  // namespace hexisle
