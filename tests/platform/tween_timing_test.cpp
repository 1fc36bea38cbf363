// Tween clocks: default ease, delays, loops, endless loops, game time against real time.
#include <gtest/gtest.h>

#include "tween_fixture.hpp"

namespace hexisle {
namespace {

using TweenClock = TweenTest;

// Checks when tweens start, advance, loop and end, by counting frames of 1/16 s: a tween of 1 s
// takes 16 of them. Positions are read at chosen frames, and completions are counted to show that
// they come on the last frame and not before or again. The later tests stop the world's clock to
// part game time from real time, and pass durations and delays that must be refused.
TEST_F(TweenClock, RunsOutQuadByDefaultAndLandsExactlyOnTime) {
    int completions = 0;
    transform.SetLocalPosition({1.f, 2.f, 3.f});
    const TweenHandle handle =
        tweens.LocalMove(transform, {9.f, 2.f, 3.f}, 1.f).OnComplete([&] { ++completions; });

    Frames(8);
    // OutQuad has done 0.75 of the way at half time: 1 + 8 * 0.75 = 7.
    EXPECT_FLOAT_EQ(transform.localPosition().x, 1.f + 8.f * 0.75f);
    Frames(7);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(transform.localPosition(), glm::vec3(9.f, 2.f, 3.f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsAlive(handle));
    Frames(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenClock, TakesItsStartValueWhenTheDelayEnds) {
    tweens.LocalMoveX(transform, 10.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    Frames(2);
    transform.SetLocalPosition({4.f, 0.f, 0.f});  // moved by someone else while waiting
    Frames(2);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 4.f);
    Frames(4);
    // Half of the way from 4 to 10 is 7; a start value taken on creation, 0, would give 5.
    EXPECT_FLOAT_EQ(transform.localPosition().x, 7.f);
}

// Positions expected for a move from 0 to 4: after 8 frames, after 20, which is a quarter into the
// second loop, and at the end. An odd number of back-and-forth loops ends at 4, an even one at 0.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float atHalf, inSecondLoop, atEnd;
};

TEST_F(TweenClock, LoopsRestartOrGoBackAndForth) {
    const LoopCase cases[] = {
        {"restart twice", LoopType::Restart, 2, 2.f, 1.f, 4.f},
        {"back and forth twice", LoopType::Yoyo, 2, 2.f, 3.f, 0.f},
        {"back and forth three times", LoopType::Yoyo, 3, 2.f, 3.f, 4.f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        transform.SetLocalPosition(glm::vec3(0.f));
        int completions = 0;
        tweens.LocalMoveX(transform, 4.f, 1.f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        Frames(8);
        EXPECT_FLOAT_EQ(transform.localPosition().x, c.atHalf);
        Frames(12);
        EXPECT_FLOAT_EQ(transform.localPosition().x, c.inSecondLoop);
        // Stops one frame short of the end: 11 more frames for two loops make 31 of 32, and 27 for
        // three make 47 of 48.
        Frames(16 * c.loops - 20 - 1);
        EXPECT_EQ(completions, 0);
        Frames(1);
        EXPECT_EQ(transform.localPosition().x, c.atEnd);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenClock, EndlessLoopNeverCompletes) {
    int completions = 0;
    const TweenHandle handle = tweens.LocalMoveX(transform, 1.f, 0.5f)
                                   .SetEase(Ease::Linear)
                                   .SetLoops(kEndlessLoops, LoopType::Yoyo)
                                   .OnComplete([&] { ++completions; });
    for (int second = 0; second < 60; ++second) {
        Frames(16);
        ASSERT_GE(transform.localPosition().x, 0.f);
        ASSERT_LE(transform.localPosition().x, 1.f);
    }
    // Even after a minute of frames the clock is still exact: a whole number of back-and-forths.
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0.f);
    EXPECT_TRUE(tweens.IsAlive(handle));

    // Completing an endless tween only takes it to its end value.
    EXPECT_TRUE(tweens.Kill(handle, true));
    EXPECT_EQ(transform.localPosition().x, 1.f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenClock, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    GameObject& clockFree = world.CreateObject("Clock free");
    tweens.LocalMoveX(transform, 1.f, 1.f).SetEase(Ease::Linear);
    tweens.LocalMoveX(clockFree.transform(), 1.f, 1.f).SetEase(Ease::Linear).SetRealTime();

    Frames(4);
    world.clock().SetTimeScale(0.f);
    Frames(4);
    // The tween in game time stands at 4/16 while the other has counted all eight frames, 8/16.
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(clockFree.transform().localPosition().x, 0.5f);

    world.clock().SetTimeScale(1.f);
    Frames(4);
    // The frozen time is not made up: the tween goes on from 0.25.
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(clockFree.transform().localPosition().x, 0.75f);
}

TEST_F(TweenClock, RejectsBadDurationsAndDelays) {
    EXPECT_THROW((void)tweens.LocalMoveX(transform, 1.f, -1.f), std::invalid_argument);
    // NaN fails every ordered comparison, so a plain test for a negative duration would let it
    // through.
    EXPECT_THROW((void)tweens.Scale(transform, 1.f, std::nanf("")), std::invalid_argument);
    EXPECT_THROW(tweens.Scale(transform, 2.f, 1.f).SetDelay(-0.5f), std::invalid_argument);
}

}  // namespace
}  // namespace hexisle
