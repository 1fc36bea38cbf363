// Delayed invocation: game time, never while time stands still, cancelling, and its lifetime.
#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"

namespace hexisle {
namespace {

using testing::kFrame;
using testing::StepFrames;

// Queues delayed calls on a component, steps the world in frames of 0.02 seconds, and checks a
// shared counter or a handle to see what ran or went. Time passes only through these steps, so due
// times translate into exact frame counts. GoogleTest builds a new fixture for each test, so the
// counter starts at zero.
struct Owner : Behaviour {};

class Invokes : public ::testing::Test {
  protected:
    int runs = 0;
    // The world is declared before the object and component references, because members are
    // initialised in this order and both come from it.
    World world;
    GameObject& object = world.CreateObject("owner");
    Owner& owner = object.AddComponent<Owner>();
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(Invokes, RunsAfterItsDelayOfGameTime) {
    world.clock().SetTimeScale(0.5f);
    const InvokeHandle handle = owner.Invoke(count, 0.5f);
    EXPECT_TRUE(owner.IsInvoking());
    // At half speed a frame adds 0.01 seconds of game time: 49 frames give 0.49, the fiftieth
    // reaches 0.5.
    StepFrames(world, 49);
    EXPECT_EQ(runs, 0);
    StepFrames(world, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(owner.IsInvoking());
    EXPECT_FALSE(world.invoker().IsPending(handle));
}

TEST_F(Invokes, NeverRunsWhileTheTimeScaleIsZero) {
    world.clock().SetTimeScale(0.f);
    owner.Invoke(count, 0.f);
    StepFrames(world, 100);
    EXPECT_EQ(runs, 0);
    world.clock().SetTimeScale(1.f);
    world.Step(kFrame);
    EXPECT_EQ(runs, 1);
}

TEST_F(Invokes, AZeroDelayWaitsForTheNextFrame) {
    world.Step(kFrame);
    owner.Invoke(count, 0.f);
    EXPECT_EQ(runs, 0);
    world.Step(kFrame);
    EXPECT_EQ(runs, 1);
}

TEST_F(Invokes, CancelledOnesNeverRun) {
    const InvokeHandle first = owner.Invoke(count, 0.1f);
    owner.Invoke(count, 0.1f);
    owner.CancelInvoke(first);
    // The other call has the same due time, so cancelling must go by handle and leave it pending.
    EXPECT_TRUE(owner.IsInvoking());
    owner.CancelInvoke(first);  // twice is harmless
    StepFrames(world, 10);
    EXPECT_EQ(runs, 1);

    owner.Invoke(count, 0.1f);
    owner.InvokeRepeating(count, 0.1f, 0.1f);
    owner.CancelInvokes();
    EXPECT_FALSE(owner.IsInvoking());
    StepFrames(world, 20);
    EXPECT_EQ(runs, 1);
}

TEST_F(Invokes, SurviveDeactivationAndRunOnTheInactiveObject) {
    owner.Invoke(count, 0.1f);
    object.SetActive(false);
    StepFrames(world, 10);
    EXPECT_EQ(runs, 1);
}

TEST_F(Invokes, EndWithTheirComponent) {
    GameObject& other = world.CreateObject("other");
    auto& deferred = other.AddComponent<Owner>();
    const InvokeHandle gone = owner.Invoke(count, 0.1f);
    deferred.Invoke(count, 0.1f);
    world.DestroyImmediate(owner);
    world.Destroy(other);
    // The owner reference is dead by now, so the invoker is asked through the handle.
    EXPECT_FALSE(world.invoker().IsPending(gone));
    StepFrames(world, 10);
    EXPECT_EQ(runs, 0);
}

TEST_F(Invokes, RepeatingRunsUntilCancelledAndMayCancelItself) {
    InvokeHandle handle;
    // The callback captures the handle by reference because it is assigned only once this call
    // returns. Runs fall due at 0.1, 0.3 and 0.5 seconds, which are frames 5, 15 and 25.
    handle = owner.InvokeRepeating(
        [&] {
            if (++runs == 3)
                owner.CancelInvoke(handle);
        },
        0.1f, 0.2f);
    StepFrames(world, 5);
    EXPECT_EQ(runs, 1);
    StepFrames(world, 10);
    EXPECT_EQ(runs, 2);
    StepFrames(world, 100);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(owner.IsInvoking());
}

TEST_F(Invokes, DelayedDestroyRunsOnGameTime) {
    Ref<GameObject> ref(object);
    world.Destroy(object, 0.5f);
    object.SetActive(false);
    // 24 frames make 0.48 seconds and one more makes 0.5; the inactive object still counts down.
    StepFrames(world, 24);
    EXPECT_TRUE(ref);
    StepFrames(world, 1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace hexisle
