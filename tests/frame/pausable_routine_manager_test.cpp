// Pausable routines: they run on the shared manager, outlive their caller's deactivation, and
// a routine tied to an inactive object never runs. Also the other component helpers.
#include "frame/pausable_routine_manager.hpp"

#include <gtest/gtest.h>

#include "frame/behaviour_extensions.hpp"
#include "frame/unique_id.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// These tests start small counting routines on a shared manager and check, by the number of ticks,
// when they run and when they stop. Scene builds one world holding a caller object and the
// manager, and Steps moves that world on by whole frames. The last argument of
// BehaviourExtensions::StartPausableRoutine decides whether the routine is tied to the caller's
// object. The remaining test reads ids and execution orders through the same helpers.
struct Caller : Behaviour {
    static constexpr int kExecutionOrder = 7;
};

// The wait comes before the increment, so a routine that gets no frame leaves count at 0. count is
// held by reference and must outlive the routine.
Routine Ticks(int& count, int times) {
    for (int i = 0; i < times; ++i) {
        co_await Wait::Frame();
        ++count;
    }
}

struct Scene {
    // Declared first because the initializers of callerObject and caller below already use it.
    World world;
    PausableRoutineManager* manager = nullptr;
    GameObject& callerObject = world.CreateObject("Worker");
    Caller& caller = callerObject.AddComponent<Caller>();

    Scene() {
        world.MakeCurrent();
        manager = &world.CreateObject("Managers").AddComponent<PausableRoutineManager>();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(0.02f);
    }
};

TEST(PausableRoutineManager, RoutinesKeepRunningWhenTheCallerIsDeactivated) {
    Scene scene;
    ASSERT_EQ(PausableRoutineManager::Instance(), scene.manager);
    int count = 0;
    const RoutineHandle handle =
        BehaviourExtensions::StartPausableRoutine(scene.caller, Ticks(count, 5), false);
    scene.Steps(1);
    scene.callerObject.SetActive(false);
    // More steps than the five ticks need, so the routine also has time to finish and its handle
    // stops running.
    scene.Steps(10);
    EXPECT_EQ(count, 5);
    EXPECT_FALSE(scene.world.routines().IsRunning(handle));

    // They stop with the manager's own object.
    int stopped = 0;
    scene.manager->StartPausableRoutine(Ticks(stopped, 5));
    scene.Steps(2);
    scene.manager->gameObject().SetActive(false);
    scene.Steps(5);
    // Two steps gave two ticks; the five steps after the deactivation added none.
    EXPECT_EQ(stopped, 2);
}

TEST(PausableRoutineManager, TiedToAnInactiveObjectTheRoutineNeverRuns) {
    Scene scene;
    int count = 0;
    scene.callerObject.SetActive(false);
    const RoutineHandle handle =
        BehaviourExtensions::StartPausableRoutine(scene.caller, Ticks(count, 1), true);
    // The handle counts as running until a step looks at it. Activating the object again before
    // that step does not rescue the routine.
    EXPECT_TRUE(scene.world.routines().IsRunning(handle));
    scene.callerObject.SetActive(true);
    scene.Steps(5);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(scene.world.routines().IsRunning(handle));

    // The same call with the object active from the start does run, so the count of 0 above comes
    // from the inactive start.
    BehaviourExtensions::StartPausableRoutine(scene.caller, Ticks(count, 1), true);
    scene.Steps(2);
    EXPECT_EQ(count, 1);
}

TEST(BehaviourExtensions, IdAndExecutionOrder) {
    Scene scene;
    EXPECT_THROW((void)BehaviourExtensions::GetID(scene.caller), std::logic_error);
    scene.callerObject.AddComponent<UniqueID>().id = "worker-1";
    EXPECT_EQ(BehaviourExtensions::GetID(scene.caller), "worker-1");
    EXPECT_EQ(BehaviourExtensions::GetDefaultExecutionOrder(scene.caller), 7);
    EXPECT_EQ(BehaviourExtensions::GetDefaultExecutionOrder(*scene.manager), -1000);
}

}  // namespace
}  // namespace hexisle
