// Dynamic resolution: one step down on a slow frame and back up on a fast one, half a second
// apart, the floor a hair below the minimum, the stopped clock, and the scale readout.
#include "interface/tools/dynamic_resolution.hpp"

#include <gtest/gtest.h>

#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

constexpr float kSlow = 0.04f;
constexpr float kFast = 0.015f;

// The constructor steps no frame, so a test's first Step is also the component's first, and its
// length is already judged.
struct ResolutionScaling : ::testing::Test {
    World world;
    Ref<DynamicResolution> scaling;
    Ref<Text> readout;

    ResolutionScaling() {
        world.MakeCurrent();
        GameObject& tools = world.CreateObject("DynamicResolution");
        scaling = tools.AddComponent<DynamicResolution>();
        readout = world.CreateObject("Readout").AddComponent<Text>();
        scaling->screenText = readout;
    }
    Screen& screen() { return world.System<Screen>(); }
    // Frames of `seconds` until game time has passed `until`.
    void FramesUntil(float seconds, double until) {
        // The limit is a copy, so the loop ends one frame past the old DelayTime even though that
        // frame moves DelayTime on. The game clock must be running, or the loop would not end.
        while (world.clock().time() <= until)
            world.Step(seconds);
    }
};

TEST_F(ResolutionScaling, ASlowFrameLowersOneStepAndAFastOneHalfASecondLaterRaisesItBack) {
    world.Step(kSlow);
    EXPECT_EQ(screen().vSyncCount(), 0);
    EXPECT_EQ(screen().targetFrameRate(), DynamicResolution::kTargetFrameRate);
    EXPECT_FLOAT_EQ(scaling->CurScale, 0.95f);
    // One step of 0.05 gives 1280 * 0.95 = 1216 and 720 * 0.95 = 684.
    EXPECT_EQ(screen().width(), 1216);
    EXPECT_EQ(screen().height(), 684);
    EXPECT_EQ(readout->text(), " / scale 0.95 / ");

    const double nextCheck = scaling->DelayTime;
    EXPECT_NEAR(nextCheck, world.clock().time() + 0.5, 1e-6);
    // Stops before the frame that would cross the check time, so that frame is left for
    // FramesUntil below.
    while (world.clock().time() + kFast <= nextCheck) {
        world.Step(kFast);
        ASSERT_FLOAT_EQ(scaling->CurScale, 0.95f) << "no check before the half second";
    }
    FramesUntil(kFast, nextCheck);
    EXPECT_EQ(scaling->CurScale, 1.f);
    EXPECT_EQ(screen().width(), Screen::kDefaultWidth);
    EXPECT_EQ(screen().height(), Screen::kDefaultHeight);
    EXPECT_EQ(readout->text(), " / scale 1 / ");

    FramesUntil(kFast, scaling->DelayTime + 2.0);
    EXPECT_EQ(scaling->CurScale, 1.f) << "never above 1";
}

TEST_F(ResolutionScaling, LoweringStopsAHairBelowTheMinimum) {
    world.Step(kSlow);
    // With the first step this makes eleven checks, five more than the six that lower the scale.
    for (int check = 0; check < 10; ++check)
        FramesUntil(kSlow, scaling->DelayTime);
    EXPECT_LT(scaling->CurScale, scaling->MinScale);
    EXPECT_NEAR(scaling->CurScale, 0.7f, 1e-5f) << "six steps down and no seventh";
    // The width is cut, not rounded: a scale just under 0.7 can give 895 where 0.7 itself would
    // give 896.
    EXPECT_EQ(screen().width(), static_cast<int>(scaling->CurScale * 1280.f));
}

TEST_F(ResolutionScaling, FramesBetweenTheLimitsAndAStoppedClockChangeNothing) {
    world.Step(0.025f);
    EXPECT_EQ(scaling->CurScale, 1.f);
    FramesUntil(kSlow, scaling->DelayTime);
    ASSERT_FLOAT_EQ(scaling->CurScale, 0.95f);
    world.clock().SetTimeScale(0.f);
    for (int i = 0; i < 200; ++i)
        world.Step(kSlow);
    EXPECT_FLOAT_EQ(scaling->CurScale, 0.95f);
}

}  // namespace
}  // namespace hexisle
