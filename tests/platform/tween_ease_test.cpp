// Every easing curve against its closed form at the ends, the quarters and the middle.
#include <gtest/gtest.h>

#include "platform/tween/ease.hpp"

namespace hexisle {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float quarter;
    float half;
    float threeQuarters;
};

// Expected values worked out from the usual closed forms (back 1.70158, elastic period 1/3,
// bounce 7.5625 / 2.75) in double precision; the quarters tell the in-out halves apart.
constexpr EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f, 0.75f},
    {Ease::InSine, "InSine", 0.0761204675f, 0.292893219f, 0.617316568f},
    {Ease::OutSine, "OutSine", 0.382683432f, 0.707106781f, 0.923879533f},
    {Ease::InOutSine, "InOutSine", 0.146446609f, 0.5f, 0.853553391f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f, 0.31640625f},
    {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f, 0.99609375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f, 0.96875f},
    {Ease::InExpo, "InExpo", 0.00552427173f, 0.03125f, 0.176776695f},
    {Ease::OutExpo, "OutExpo", 0.823223305f, 0.96875f, 0.994475728f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f, 0.984375f},
    {Ease::InBack, "InBack", -0.0641365625f, -0.0876975f, 0.182590312f},
    {Ease::OutBack, "OutBack", 0.817409688f, 1.0876975f, 1.06413656f},
    {Ease::InOutBack, "InOutBack", -0.0996818437f, 0.5f, 1.09968184f},
    {Ease::InElastic, "InElastic", -0.00552427173f, -0.015625f, 0.0883883476f},
    {Ease::OutElastic, "OutElastic", 0.911611652f, 1.015625f, 1.00552427f},
    {Ease::InOutElastic, "InOutElastic", 0.0119694444f, 0.5f, 0.988030556f},
    {Ease::InBounce, "InBounce", 0.02734375f, 0.234375f, 0.52734375f},
    {Ease::OutBounce, "OutBounce", 0.47265625f, 0.765625f, 0.97265625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f, 0.8828125f},
};

TEST(TweenEase, EveryCurveMatchesItsFormula) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are exact: tweens rely on them to land on their targets.
        EXPECT_EQ(EaseAt(c.ease, 0.f), 0.f);
        EXPECT_EQ(EaseAt(c.ease, 1.f), 1.f);
        EXPECT_NEAR(EaseAt(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(EaseAt(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(EaseAt(c.ease, 0.75f), c.threeQuarters, 1e-5f);
    }
}

}  // namespace
}  // namespace hexisle
