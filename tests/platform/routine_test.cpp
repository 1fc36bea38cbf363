// Resumable routines: waits on game time, real time, frames and conditions; nesting; stopping.
#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"
#include "platform/routines/wait.hpp"

namespace hexisle {
namespace {

using testing::kFrame;
using testing::StepFrames;
using Lines = std::vector<std::string>;

struct Owner : Behaviour {};

class Routines : public ::testing::Test {
  protected:
    // Declared before the world so that it is destroyed after it: suspended routines hold
    // references to this trace.
    Lines trace;
    World world;
    GameObject& object = world.CreateObject("owner");
    Owner& owner = object.AddComponent<Owner>();
};

// The trace is held by reference in the coroutine frame, so it has to outlive the routine. The
// seconds are copied.
Routine WaitSeconds(Lines& trace, double seconds) {
    trace.push_back("begin");
    co_await Wait::Seconds(seconds);
    trace.push_back("end");
}

Routine WaitRealSeconds(Lines& trace, double seconds) {
    co_await Wait::RealSeconds(seconds);
    trace.push_back("end");
}

Routine EveryFrame(Lines& trace) {
    // The loop has no end of its own, so the routine runs until something stops it, and the last
    // number tells how often it was resumed.
    for (int i = 0;; ++i) {
        trace.push_back(std::to_string(i));
        co_await Wait::Frame();
    }
}

TEST_F(Routines, RunsAtOnceUpToItsFirstWait) {
    const RoutineHandle handle = owner.StartRoutine(WaitSeconds(trace, 0.1));
    EXPECT_EQ(trace, (Lines{"begin"}));
    EXPECT_TRUE(owner.IsRoutineRunning(handle));
    // Four frames make 0.08 seconds, short of 0.1, and the fifth reaches it.
    StepFrames(world, 4);
    EXPECT_EQ(trace.size(), 1u);
    StepFrames(world, 1);
    EXPECT_EQ(trace, (Lines{"begin", "end"}));
    EXPECT_FALSE(owner.IsRoutineRunning(handle));
}

TEST_F(Routines, AGameTimeWaitStandsStillWhileTimeIsStopped) {
    owner.StartRoutine(WaitSeconds(trace, 1.0));
    world.clock().SetTimeScale(0.f);
    // At scale 0 these 200 frames add nothing to game time. Back at scale 1, 49 frames make 0.98
    // seconds and the fiftieth completes the wait.
    StepFrames(world, 200);
    EXPECT_EQ(trace, (Lines{"begin"}));
    world.clock().SetTimeScale(1.f);
    StepFrames(world, 49);
    EXPECT_EQ(trace.size(), 1u);
    StepFrames(world, 1);
    EXPECT_EQ(trace, (Lines{"begin", "end"}));
}

TEST_F(Routines, ARealTimeWaitIgnoresTheTimeScale) {
    world.clock().SetTimeScale(0.f);
    // The scale is still 0 here, so the five frames count by real time alone.
    owner.StartRoutine(WaitRealSeconds(trace, 0.1));
    StepFrames(world, 5);
    EXPECT_EQ(trace, (Lines{"end"}));
}

TEST_F(Routines, AFrameWaitResumesOncePerFrameAfterUpdate) {
    owner.StartRoutine(EveryFrame(trace));
    EXPECT_EQ(trace, (Lines{"0"}));
    StepFrames(world, 3);
    EXPECT_EQ(trace, (Lines{"0", "1", "2", "3"}));
}

Routine WaitForFlag(Lines& trace, const bool& flag) {
    // The lambda refers to the caller's variable and doesn't copy it, so each check sees the
    // current value. That variable must live as long as the wait does.
    co_await Wait::Until([&flag] { return flag; });
    trace.push_back("flag");
}

Routine WaitWhileFlag(Lines& trace, const bool& flag) {
    co_await Wait::While([&flag] { return flag; });
    trace.push_back("cleared");
}

TEST_F(Routines, AConditionIsCheckedEachFrame) {
    bool flag = false;
    owner.StartRoutine(WaitForFlag(trace, flag));
    owner.StartRoutine(WaitWhileFlag(trace, flag));
    // The flag is false already, so the While condition is met from the start, yet the routine
    // doesn't carry on within StartRoutine. It goes on during a later step.
    EXPECT_TRUE(trace.empty());
    StepFrames(world, 3);
    EXPECT_EQ(trace, (Lines{"cleared"}));
    flag = true;
    world.Step(kFrame);
    EXPECT_EQ(trace, (Lines{"cleared", "flag"}));
}

Routine Inner(Lines& trace, const std::string& name) {
    trace.push_back(name + ".begin");
    co_await Wait::Frame();
    trace.push_back(name + ".end");
}

Routine Outer(Lines& trace) {
    trace.push_back("outer.begin");
    // Awaiting another routine runs it at once up to its own first wait, and the parent carries on
    // when it ends.
    co_await Inner(trace, "first");
    trace.push_back("outer.between");
    co_await Inner(trace, "second");
    trace.push_back("outer.end");
}

TEST_F(Routines, NestedRoutinesRunInOrderAndResumeTheirParent) {
    const RoutineHandle handle = owner.StartRoutine(Outer(trace));
    EXPECT_EQ(trace, (Lines{"outer.begin", "first.begin"}));
    world.Step(kFrame);
    // A single step finishes the first inner routine, resumes the parent and begins the second
    // one. The change from one to the other costs no extra frame.
    EXPECT_EQ(trace,
              (Lines{"outer.begin", "first.begin", "first.end", "outer.between", "second.begin"}));
    world.Step(kFrame);
    EXPECT_EQ(trace.back(), "outer.end");
    EXPECT_FALSE(owner.IsRoutineRunning(handle));
}

TEST_F(Routines, StoppingByHandleEndsItAndEndedHandlesAreHarmless) {
    const RoutineHandle handle = owner.StartRoutine(Outer(trace));
    // Stopping the outer routine also ends the inner one it waits for, which is why "first.end"
    // never shows up.
    owner.StopRoutine(handle);
    StepFrames(world, 3);
    EXPECT_EQ(trace, (Lines{"outer.begin", "first.begin"}));
    // Stopping an ended routine again, or passing an empty handle, does nothing.
    owner.StopRoutine(handle);
    owner.StopRoutine(RoutineHandle{});

    const RoutineHandle other = owner.StartRoutine(EveryFrame(trace));
    owner.StopRoutine(handle);  // a stale handle must not reach the routine in the reused slot
    EXPECT_TRUE(owner.IsRoutineRunning(other));
}

TEST_F(Routines, DeactivationStopsForGoodButDisablingOnlyTheComponentDoesNot) {
    owner.StartRoutine(EveryFrame(trace));
    owner.SetEnabled(false);
    world.Step(kFrame);
    // The disabled component's routine still resumed in this frame and added "1".
    EXPECT_EQ(trace, (Lines{"0", "1"}));
    owner.SetEnabled(true);

    object.SetActive(false);
    world.Step(kFrame);
    object.SetActive(true);
    StepFrames(world, 3);
    // Reactivating the object doesn't revive the routine, so three more frames leave the trace as
    // it was.
    EXPECT_EQ(trace, (Lines{"0", "1"}));
}

TEST_F(Routines, DeactivatingAParentStopsTheRoutinesBelow) {
    GameObject& child = world.CreateObject("child", &object.transform());
    auto& below = child.AddComponent<Owner>();
    const RoutineHandle handle = below.StartRoutine(EveryFrame(trace));
    // The child itself isn't touched. Being inactive through its parent is enough, and the routine
    // has ended before the next step.
    object.SetActive(false);
    EXPECT_FALSE(below.IsRoutineRunning(handle));
}

TEST_F(Routines, NothingResumesAfterTheOwnerIsDestroyed) {
    GameObject& other = world.CreateObject("other");
    auto& deferred = other.AddComponent<Owner>();
    owner.StartRoutine(EveryFrame(trace));
    Lines otherTrace;
    deferred.StartRoutine(EveryFrame(otherTrace));

    // The two ways to destroy differ here: the immediate one ends the routine before it can
    // resume, while the deferred one leaves the object alive for one more frame, so the second
    // trace gets its "1".
    world.DestroyImmediate(owner);
    world.Destroy(other);
    world.Step(kFrame);  // other still runs this frame
    StepFrames(world, 3);
    EXPECT_EQ(trace, (Lines{"0"}));
    EXPECT_EQ(otherTrace, (Lines{"0", "1"}));
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAndRunsNothing) {
    object.SetActive(false);
    LogCapture capture;
    // Calling the coroutine doesn't run its body. That happens in StartRoutine, so a refused start
    // leaves no "begin" even though its argument was built.
    const RoutineHandle handle = owner.StartRoutine(WaitSeconds(trace, 0));
    EXPECT_TRUE(handle.IsNone());
    EXPECT_TRUE(trace.empty());
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.lines()[0].message,
              "Routine couldn't be started because the game object 'owner' is inactive!");
    // The refused routine isn't kept for later, and activating the object doesn't start it.
    object.SetActive(true);
    StepFrames(world, 2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(Routines, StartingOnADisabledComponentOfAnActiveObjectWorks) {
    owner.SetEnabled(false);
    owner.StartRoutine(EveryFrame(trace));
    world.Step(kFrame);
    EXPECT_EQ(trace, (Lines{"0", "1"}));
}

// The handle comes by reference because the starter has no value for it until StartRoutine
// returns. A copy taken at the call would stay empty.
Routine StopsItselfAfterAFrame(Lines& trace, Owner& owner, const RoutineHandle& self) {
    co_await Wait::Frame();  // by now the starter holds the handle
    trace.push_back("before");
    // Stopping itself can't cut the running code short. The body goes on to its next wait and
    // isn't resumed from there.
    owner.StopRoutine(self);
    trace.push_back("after stop, until the next wait");
    co_await Wait::Frame();
    trace.push_back("never");
}

TEST_F(Routines, ARoutineCanStopItself) {
    // Declared apart from the assignment so that the coroutine can take a reference to it before
    // it has its value.
    RoutineHandle handle;
    handle = owner.StartRoutine(StopsItselfAfterAFrame(trace, owner, handle));
    StepFrames(world, 3);
    EXPECT_EQ(trace, (Lines{"before", "after stop, until the next wait"}));
    EXPECT_FALSE(owner.IsRoutineRunning(handle));
}

Routine StartsOthers(Lines& trace, Owner& owner, int depth) {
    trace.push_back("start " + std::to_string(depth));
    // Each start runs the next one before it returns, so three starts are nested in one another
    // when the third logs its line.
    if (depth < 3)
        owner.StartRoutine(StartsOthers(trace, owner, depth + 1));
    co_await Wait::Frame();
    trace.push_back("end " + std::to_string(depth));
}

TEST_F(Routines, ARoutineCanStartOthersThatRunAtOnce) {
    owner.StartRoutine(StartsOthers(trace, owner, 1));
    EXPECT_EQ(trace, (Lines{"start 1", "start 2", "start 3"}));
    world.Step(kFrame);
    // Three starts and three ends, with one frame enough for all three waits.
    EXPECT_EQ(trace.size(), 6u);
}

Routine StopsAllOfItsOwner(Lines& trace, Owner& owner) {
    co_await Wait::Frame();
    owner.StopAllRoutines();
    trace.push_back("stopped all");
    co_await Wait::Frame();
    trace.push_back("never");
}

TEST_F(Routines, StopAllFromInsideARoutineStopsItsSiblingsAndItself) {
    Lines siblings;
    owner.StartRoutine(EveryFrame(siblings));
    owner.StartRoutine(StopsAllOfItsOwner(trace, owner));
    owner.StartRoutine(EveryFrame(siblings));
    StepFrames(world, 3);
    EXPECT_EQ(trace, (Lines{"stopped all"}));
    // Each of the two siblings logs "0" when started and at most one more line in the frame of the
    // stop, depending on which resumes first.
    EXPECT_LE(siblings.size(), 4u);
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

// Stops another routine of its owner when its frame goes, and starts one elsewhere that takes the
// freed place.
struct Guard {
    Owner* owner;
    RoutineHandle victim;
    Owner* bystander;
    Lines* trace;
    RoutineHandle* started;
    // Runs when the coroutine frame is destroyed, which here happens while the owner's routines
    // are being stopped. Both calls therefore re-enter the routine bookkeeping in the middle of
    // that work. The pointers must still be valid then.
    ~Guard() {
        owner->StopRoutine(victim);
        *started = bystander->StartRoutine(EveryFrame(*trace));
    }
};

Routine HoldsAGuard(Owner& owner, RoutineHandle victim, Owner& bystander, Lines& trace,
                    RoutineHandle& started) {
    // A local of a coroutine lives in its frame, so the guard stays alive during the wait and goes
    // when the routine is stopped.
    Guard guard{&owner, victim, &bystander, &trace, &started};
    co_await Wait::Seconds(10);
}

TEST_F(Routines, StoppingAllSurvivesFramesThatStopAndStartRoutines) {
    auto& bystander = world.CreateObject("bystander").AddComponent<Owner>();
    Lines bystanderTrace;
    RoutineHandle started;
    const RoutineHandle victim = owner.StartRoutine(EveryFrame(trace));
    owner.StartRoutine(HoldsAGuard(owner, victim, bystander, bystanderTrace, started));
    // No frame is stepped, so the ten seconds can't run out and the guard is set off by the
    // destruction itself.
    world.DestroyImmediate(object);
    EXPECT_FALSE(owner.IsRoutineRunning(victim));
    EXPECT_TRUE(bystander.IsRoutineRunning(started)) << "another owner's routine was stopped";
    // The survivor is the bystander's routine, started from the guard.
    EXPECT_EQ(world.routines().RunningCount(), 1u);
}

TEST_F(Routines, NoRoutineStartsDuringItsOwnersDestruction) {
    struct StartsInOnDestroy : Behaviour {
        Lines* trace = nullptr;
        // The start comes while the object is being torn down, and must be refused and logged, or
        // a routine would be left without an owner.
        void OnDestroy() override { StartRoutine(EveryFrame(*trace)); }
    };
    auto& late = object.AddComponent<StartsInOnDestroy>();
    late.trace = &trace;
    LogCapture capture;
    world.DestroyImmediate(object);
    StepFrames(world, 2);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(capture.Contains("is being destroyed"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace hexisle
