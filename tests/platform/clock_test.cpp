// The game clock through the world's frame: scaled and real time, the cap, fixed steps.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Runs single frames and long series of frames through World::Step and checks what the clock
// reports and how many fixed steps follow. FixedCounter counts its FixedUpdate calls and notes the
// delta time seen inside them, which is the fixed step and not the frame's. Each FrameCase gives
// one real frame length and time scale with the expected outcome.
struct FixedCounter : Behaviour {
    int steps = 0;
    float stepTime = 0.f;
    void FixedUpdate() override {
        ++steps;
        stepTime = world().clock().deltaTime();
    }
};

struct FrameCase {
    float realSeconds;
    float timeScale;
    float gameSeconds;  // after the cap of 1/3 s and the scale
    int fixedSteps;
};

class ClockFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ClockFrames, OneFrameAdvancesGameTimeByTheCappedScaledFrame) {
    const FrameCase c = GetParam();
    World world;
    auto& counter = world.CreateObject("a").AddComponent<FixedCounter>();
    world.clock().SetTimeScale(c.timeScale);
    world.Step(c.realSeconds);
    const Clock& clock = world.clock();
    EXPECT_NEAR(clock.deltaTime(), c.gameSeconds, 1e-6);
    EXPECT_NEAR(clock.time(), c.gameSeconds, 1e-6);
    EXPECT_EQ(clock.frameCount(), 1);
    EXPECT_EQ(counter.steps, c.fixedSteps);
    // Without a fixed step stepTime keeps its initial 0, so there is nothing to compare.
    if (c.fixedSteps > 0) {
        EXPECT_FLOAT_EQ(counter.stepTime, Clock::kFixedDeltaTime);
    }
    // Unscaled time ignores both cap and scale, so the 2 s frame reports 2 s. Negative, infinite
    // and NaN input counts as 0.
    const float real = std::isfinite(c.realSeconds) && c.realSeconds > 0 ? c.realSeconds : 0.f;
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), real);
}

// Fixed steps are 0.02 s: 0.05 s holds two with 0.01 s left over, and the capped 1/3 s holds
// sixteen.
INSTANTIATE_TEST_SUITE_P(
    Frames, ClockFrames,
    ::testing::Values(FrameCase{0.05f, 1.f, 0.05f, 2}, FrameCase{0.05f, 0.5f, 0.025f, 1},
                      FrameCase{0.05f, 0.f, 0.f, 0}, FrameCase{2.f, 1.f, 1.f / 3.f, 16},
                      FrameCase{-1.f, 1.f, 0.f, 0},
                      FrameCase{std::numeric_limits<float>::infinity(), 1.f, 0.f, 0},
                      FrameCase{std::nanf(""), 1.f, 0.f, 0}));

TEST(Clock, FixedStepsKeepPaceWithGameTimeOverManyFrames) {
    World world;
    auto& counter = world.CreateObject("a").AddComponent<FixedCounter>();
    for (int i = 0; i < 600; ++i)
        world.Step(1.f / 60.f);
    EXPECT_NEAR(world.clock().time(), 10.0, 1e-4);
    // 10 s / 0.02 s is 500; the margin of one allows for summed rounding at the last step.
    EXPECT_NEAR(counter.steps, 500, 1);
    EXPECT_NEAR(world.clock().fixedTime(), counter.steps * 0.02, 1e-4);
}

}  // namespace
}  // namespace hexisle
