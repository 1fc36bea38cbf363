// An exception escaping a moment, routine or delayed invocation is logged with its context.
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"
#include "platform/routines/wait.hpp"

namespace hexisle {
namespace {

using testing::HookLog;
using testing::kFrame;
using testing::Recorder;

// Throws from the places where a world calls into behaviours and reads back what LogCapture saw.
// An uncaught exception becomes one error whose context is the scene path of the owner; routines
// and delayed invocations also put a prefix before the exception's text. Quiet does nothing itself
// and only owns routines and invocations, while Thrower fails on each Update. The capture has to
// be alive before the step or batch end that throws.
struct Quiet : Behaviour {};

struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("Dependency not found: HexManager");
    }
};

TEST(FrameErrors, MomentExceptionIsLoggedWithScenePathAndTheFrameGoesOn) {
    HookLog log;
    World world;
    GameObject& parent = world.CreateObject("Managers");
    auto& thrower = world.CreateObject("Setup", &parent.transform()).AddComponent<Thrower>();
    world.CreateObject("next").AddComponent<Recorder>(log, "next");
    LogCapture capture;
    world.Step(kFrame);
    // The second step shows that a throwing component is neither disabled nor dropped: it is
    // updated again and logs a second error.
    world.Step(kFrame);

    ASSERT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_EQ(capture.lines()[0].message, "Dependency not found: HexManager");
    EXPECT_EQ(capture.lines()[0].context, "Managers/Setup");
    EXPECT_EQ(thrower.updates, 2);
    // "next" has its turn after the thrower in both frames, so the exception ended one call and
    // not the whole pass.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "next.Update"), 2);
}

TEST(FrameErrors, AwakeExceptionStillEnablesAndLogs) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    LogCapture capture;
    {
        World::CreationBatch batch(world);
        auto& recorder = object.AddComponent<Recorder>(log, "a");
        // Attached while the batch still holds Awake back; the exception is thrown when the batch
        // closes at the end of this scope.
        recorder.On("Awake", [] { throw std::logic_error("Already bind: a to b"); });
    }
    EXPECT_TRUE(capture.Contains("Already bind: a to b"));
    EXPECT_EQ(log.Of("a"), (std::vector<std::string>{"Awake", "OnEnable"}));
}

Routine FailsAfterAFrame() {
    // Suspends once, so that the exception comes out of a later world step and not out of the call
    // to StartRoutine.
    co_await Wait::Frame();
    throw std::runtime_error("Ability is not initialized completely");
}

// The coroutine keeps only a reference to `caught`, so the caller's variable must stay alive until
// the routine has finished.
Routine AwaitsAFailingChild(bool& caught) {
    try {
        co_await FailsAfterAFrame();
    } catch (const std::runtime_error&) {
        caught = true;
    }
}

TEST(FrameErrors, RoutineExceptionIsLoggedWithItsOwner) {
    World world;
    auto& owner = world.CreateObject("Hex_3").AddComponent<Quiet>();
    LogCapture capture;
    const RoutineHandle handle = owner.StartRoutine(FailsAfterAFrame());
    world.Step(kFrame);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.lines()[0].message, "Routine failed: Ability is not initialized completely");
    EXPECT_EQ(capture.lines()[0].context, "Hex_3");
    // A routine that failed counts as finished, so its handle no longer reports it as running.
    EXPECT_FALSE(owner.IsRoutineRunning(handle));
}

TEST(FrameErrors, NestedRoutineExceptionReachesTheAwaitingRoutine) {
    World world;
    auto& owner = world.CreateObject("a").AddComponent<Quiet>();
    bool caught = false;
    LogCapture capture;
    owner.StartRoutine(AwaitsAFailingChild(caught));
    // The child's exception is rethrown at the co_await in the parent. Since the parent catches it
    // there, nothing reaches the log.
    world.Step(kFrame);
    EXPECT_TRUE(caught);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(FrameErrors, DelayedInvocationExceptionIsLoggedWithItsOwner) {
    World world;
    auto& owner = world.CreateObject("Popup").AddComponent<Quiet>();
    LogCapture capture;
    // Even with a delay of zero the callback waits for the next step, which is where its exception
    // is caught and logged.
    owner.Invoke([] { throw std::runtime_error("no offer"); }, 0.f);
    world.Step(kFrame);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.lines()[0].message, "Delayed invocation failed: no offer");
    EXPECT_EQ(capture.lines()[0].context, "Popup");
}

}  // namespace
}  // namespace hexisle
