// How tweens live and die with their targets, handles and callbacks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/log.hpp"
#include "tween_fixture.hpp"

namespace hexisle {
namespace {

using TweenLifetime = TweenTest;

// Checks what ends a tween and which callbacks still run then: a destroyed or inactive target,
// kills by target or handle, a completion that throws, and the world quitting. The tests share the
// TweenTest set-up, so each starts with a fresh world and one object, and time passes as Frames
// steps that world. Handles are kept to ask later whether a tween still lives. The component below
// is a target that can be destroyed apart from its object.
struct Gauge : Component {
    float level = 0.f;
};

TEST_F(TweenLifetime, DestroyedTargetEndsTheTweenWithoutCallbacks) {
    GameObject& doomed = world.CreateObject("Doomed");
    Gauge& gauge = object.AddComponent<Gauge>();
    int calls = 0;
    const TweenHandle move =
        tweens.Move(doomed.transform(), {1.f, 0.f, 0.f}, 0.5f).OnComplete([&] { ++calls; });
    const TweenHandle setter =
        tweens.Float(gauge, 0.f, 1.f, 0.5f, [&](float) { ++calls; }).OnComplete([&] { ++calls; });
    Frames(2);
    const int callsBefore = calls;

    world.Destroy(doomed);
    world.Destroy(gauge);
    Frames(1);  // the destroys take effect at the end of this frame
    // Whether the setter still runs in the frame of the destroy is left open; the count taken here
    // only has to stay the same from now on.
    const int callsAtDestroy = calls;
    Frames(1);
    EXPECT_FALSE(tweens.IsAlive(move));  // long before it would have ended
    EXPECT_FALSE(tweens.IsAlive(setter));
    Frames(16);
    EXPECT_EQ(callsBefore, 2);  // only the setter, twice
    EXPECT_EQ(calls, callsAtDestroy);
    EXPECT_FALSE(tweens.IsAlive(move));
    EXPECT_FALSE(tweens.IsAlive(setter));
}

TEST_F(TweenLifetime, InactiveTargetRunsOnToItsEnd) {
    bool completed = false;
    tweens.Scale(transform, 0.f, 0.5f).OnComplete([&] { completed = true; });
    Frames(1);
    object.SetActive(false);
    // One frame before and eight after make nine, one more than the eight that 0.5 s needs, so the
    // end falls while the object is inactive.
    Frames(8);
    EXPECT_TRUE(completed);
    EXPECT_EQ(transform.localScale(), glm::vec3(0.f));
}

TEST_F(TweenLifetime, NewTweensOnATargetLeaveTheRunningOnes) {
    // A tab pulsed on its way out and asked back in: both run, the newer writes last.
    int firstDone = 0;
    tweens.LocalMoveX(transform, 300.f, 1.f).OnComplete([&] { ++firstDone; });
    Frames(8);
    tweens.LocalMoveX(transform, 0.f, 0.25f);
    tweens.Scale(transform, 2.f, 0.25f);
    Frames(4);
    EXPECT_EQ(transform.localScale(), glm::vec3(2.f));
    // The newer move lasted four frames and is over at frame 12; the older one writes alone for
    // its last four, which is why x finishes at 300 and not 0.
    Frames(4);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(transform.localPosition().x, 300.f);
}

TEST_F(TweenLifetime, KillByTargetStopsOnlyThatTargetOptionallyCompleting) {
    GameObject& bystander = world.CreateObject("Bystander");
    int completions = 0;
    auto count = [&] { ++completions; };
    tweens.LocalMoveX(transform, 8.f, 1.f).OnComplete(count);
    tweens.Scale(transform, 3.f, 1.f).OnComplete(count);
    tweens.LocalMoveX(bystander.transform(), 8.f, 1.f).OnComplete(count);
    Frames(4);
    const float frozenX = transform.localPosition().x;

    // Without the second argument the tweens stop where they are and their callbacks stay silent;
    // with true, as further down, the tween jumps to its end value and its callback counts.
    EXPECT_EQ(tweens.KillTarget(transform), 2);
    Frames(16);
    EXPECT_EQ(transform.localPosition().x, frozenX);
    EXPECT_EQ(completions, 1);  // the bystander's
    EXPECT_EQ(bystander.transform().localPosition().x, 8.f);

    tweens.LocalMoveX(transform, -5.f, 1.f).OnComplete(count);
    Frames(2);
    EXPECT_EQ(tweens.KillTarget(transform, true), 1);
    EXPECT_EQ(transform.localPosition().x, -5.f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenLifetime, StaleHandlesAreHarmless) {
    const TweenHandle first = tweens.LocalMoveX(transform, 1.f, 0.125f);
    Frames(2);
    ASSERT_FALSE(tweens.IsAlive(first));
    // The freed slot is reused; the old handle must not reach the new tween.
    const TweenHandle second = tweens.LocalMoveX(transform, 2.f, 0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(tweens.Kill(first));
    // None of these settings may reach the second tween: the delay of 3 s alone would hold x at 1,
    // while the undisturbed linear run gives 1 + (2 - 1) * 4/8 = 1.5.
    Tween(tweens.engine(), first).SetEase(Ease::InBounce).SetDelay(3.f).OnComplete([] {});
    EXPECT_FALSE(tweens.Kill(TweenHandle{}));
    Frames(4);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 1.5f);
    EXPECT_TRUE(tweens.Kill(second));
    EXPECT_FALSE(tweens.Kill(second));
}

TEST_F(TweenLifetime, CallbacksMayChainTweensAndAFailingOneIsLogged) {
    // A shuttle like a car on its rails: each move's completion starts the next one.
    int moves = 0;
    std::function<void()> next = [&] {
        ++moves;
        tweens.LocalMoveX(transform, moves % 2 == 0 ? 0.f : 1.f, 0.25f).OnComplete(next);
    };
    tweens.LocalMoveX(transform, 1.f, 0.25f).OnComplete(next);

    LogCapture log;
    bool laterRan = false;
    tweens.Scale(transform, 2.f, 0.25f).OnComplete([] { throw std::runtime_error("broken"); });
    tweens.Scale(transform, 3.f, 0.25f).OnComplete([&] { laterRan = true; });
    Frames(16);
    // Sixteen frames hold four moves of four frames, so a move started in a completion loses no
    // frame. The fourth completion has started a fifth move, the one tween still live below.
    EXPECT_EQ(moves, 4);
    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(log.Contains("broken"));
    EXPECT_EQ(tweens.engine().liveCount(), 1u);
    tweens.KillTarget(transform);
}

TEST_F(TweenLifetime, QuitEndsEverythingSilently) {
    int completions = 0;
    tweens.Scale(transform, 2.f, 0.5f).OnComplete([&] { ++completions; });
    world.Quit();
    EXPECT_EQ(tweens.engine().liveCount(), 0u);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace hexisle
