// Components that hear no activity, passed by when their object is switched: what still reaches
// them (routines stop, starts happen) and what still reaches the components beside them; the
// activity each object keeps of its parent through any order of switches and moves.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"
#include "platform/routines/wait.hpp"

namespace hexisle {
namespace {

using testing::HookLog;
using testing::kFrame;
using testing::Recorder;
using testing::StepFrames;

// Checks that passing by components without activation hooks changes nothing a game could notice.
// Mark and EagerMark are such components, while the Recorder writes down its hooks as the
// listening neighbour. This routine never ends by itself: it counts once when started and once per
// later frame, so a count that stands still shows that it was stopped. The last tests compare
// activity, hook counts and object ids with what the object tree itself says.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await Wait::Frame();
    }
}

// Overrides no activation hook: once started, its object's switches pass it by.
struct Mark : Behaviour {
    void Awake() override { ++awakes; }
    int awakes = 0;
};

// Quiet as well, but starts a routine before it is started itself.
struct EagerMark : Behaviour {
    void Awake() override { StartRoutine(CountFrames(frames)); }
    int frames = 0;
};

// The empty body is enough, because what counts is that the hook is overridden.
struct Hearer : Component {
    void OnTriggerEnter(Collider& /*other*/) override {}
};

// The members build on each other in this order: the object needs the world, and the mark needs
// the object.
class QuietComponents : public ::testing::Test {
  protected:
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("object");
    Mark& mark = object.AddComponent<Mark>();
};

TEST_F(QuietComponents, ARoutineStartedOnceQuietStillStopsWithItsObject) {
    world.Step(kFrame);
    ASSERT_TRUE(mark.hasStarted());
    // Switches the object while the mark has nothing running, so it is already being passed by
    // when the routine starts.
    for (int i = 0; i < 3; ++i) {
        object.SetActive(false);
        object.SetActive(true);
    }
    int frames = 0;
    const RoutineHandle handle = mark.StartRoutine(CountFrames(frames));
    StepFrames(world, 2);
    object.SetActive(false);
    EXPECT_FALSE(mark.IsRoutineRunning(handle));
    object.SetActive(true);
    StepFrames(world, 2);
    // One count at the start and one for each of the first two steps. The two steps after the
    // object came back add nothing, so the routine was stopped and not just paused.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(mark.awakes, 1);
}

TEST_F(QuietComponents, ARoutineRunningAtStartKeepsItsOwnerHeard) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.transform());
    auto& eager = child.AddComponent<EagerMark>();
    StepFrames(world, 2);
    ASSERT_TRUE(eager.hasStarted());
    // The switch is made on the parent, so the stop has to reach the routine through the
    // hierarchy.
    parent.SetActive(false);
    parent.SetActive(true);
    StepFrames(world, 2);
    EXPECT_EQ(eager.frames, 3) << "the routine from Awake stopped with its object";
}

TEST_F(QuietComponents, HeardComponentsBesideAndBelowStillGetEveryMoment) {
    // Lets the fixture's mark start first, so the recorder joins an object whose other component
    // is already quiet.
    world.Step(kFrame);
    object.AddComponent<Recorder>(log, "beside");
    GameObject& child = world.CreateObject("child", &object.transform());
    child.AddComponent<Mark>();
    child.AddComponent<Recorder>(log, "below");
    world.Step(kFrame);
    log.lines.clear();

    object.SetActive(false);
    object.SetActive(true);
    // The parent's component hears before the child's, and both switches are reported in full even
    // though nothing steps in between.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"beside.OnDisable", "below.OnDisable",
                                                   "beside.OnEnable", "below.OnEnable"}));
}

TEST_F(QuietComponents, OneNeverEnabledStaysHeardUntilItStarts) {
    GameObject& later = world.CreateObject("later");
    // Switched off before the mark is added, so that it can be disabled before it was ever
    // enabled.
    later.SetActive(false);
    Mark& waiting = later.AddComponent<Mark>();
    waiting.SetEnabled(false);
    later.SetActive(true);
    later.SetActive(false);
    // Enabled, but its object is inactive, so it has not started yet; it takes both.
    waiting.SetEnabled(true);
    EXPECT_FALSE(waiting.hasStarted());
    later.SetActive(true);
    EXPECT_TRUE(waiting.hasStarted()) << "a class without Start counts as started once enabled";

    int frames = 0;
    const RoutineHandle handle = waiting.StartRoutine(CountFrames(frames));
    later.SetActive(false);
    EXPECT_FALSE(waiting.IsRoutineRunning(handle));
    EXPECT_EQ(waiting.awakes, 1);
}

TEST_F(QuietComponents, DestroyingOneLeavesTheOthersHeard) {
    object.AddComponent<Recorder>(log, "recorder");
    world.Step(kFrame);
    // Destroys only the component; the object and its recorder remain.
    world.DestroyImmediate(mark);
    log.lines.clear();
    object.SetActive(false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"recorder.OnDisable"}));
}

// Recounts what each object keeps of its parent from the tree itself.
void ExpectActivityFollowsTheTree(const std::vector<GameObject*>& objects, const HookLog& log) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const GameObject& object = *objects[i];
        const Transform* parent = object.transform().parent();
        // A root depends on its own switch alone, while a child also needs its parent to be active
        // in the hierarchy.
        const bool expected =
            object.activeSelf() && (!parent || parent->gameObject().activeInHierarchy());
        ASSERT_EQ(object.activeInHierarchy(), expected) << object.ScenePath();
        const std::vector<std::string> moments = log.Of(std::to_string(i));
        const auto enables = std::count(moments.begin(), moments.end(), "OnEnable");
        const auto disables = std::count(moments.begin(), moments.end(), "OnDisable");
        // An active object has been enabled once more than disabled, an inactive one equally
        // often. A missing or doubled hook breaks the balance even if the final state is right.
        ASSERT_EQ(enables - disables, expected ? 1 : 0) << object.ScenePath();
    }
}

TEST(ParentActivity, FollowsAnyOrderOfSwitchesAndMoves) {
    HookLog log;
    World world;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 8; ++i) {
        GameObject& object = world.CreateObject("o" + std::to_string(i));
        object.AddComponent<Mark>();
        // Named by its index, which is how the check finds the log lines of each object.
        object.AddComponent<Recorder>(log, std::to_string(i));
        objects.push_back(&object);
    }
    world.Step(kFrame);
    // The raw output of this generator for a given seed is fixed by the standard, so the sequence
    // of moves repeats.
    std::mt19937 random(7);
    auto any = [&] { return objects[random() % objects.size()]; };
    for (int step = 0; step < 400; ++step) {
        GameObject& object = *any();
        if (random() % 3 == 0) {
            // About a third of the steps move an object. A pick that is the object itself or lies
            // below it is skipped, since that would close a loop in the tree.
            GameObject& parent = *any();
            const bool toRoot = random() % 4 == 0;
            if (toRoot)
                object.transform().SetParent(nullptr);
            else if (&parent != &object && !parent.transform().IsChildOf(object.transform()))
                object.transform().SetParent(&parent.transform());
        } else {
            object.SetActive(random() % 2 == 0);
        }
        // Checked after each single step, so a failure points at the switch or move that caused
        // it.
        ExpectActivityFollowsTheTree(objects, log);
    }
}

TEST(ObjectHearers, CountTriggerHooksAsComponentsComeAndGo) {
    World world;
    GameObject& object = world.CreateObject("object");
    object.AddComponent<Mark>();
    EXPECT_FALSE(object.hearsTriggers());
    Hearer& first = object.AddComponent<Hearer>();
    // Two hearers, so that removing one must leave the object still hearing; a plain flag cleared
    // on removal would fail here.
    object.AddComponent<Hearer>();
    EXPECT_TRUE(object.hearsTriggers());
    EXPECT_FALSE(object.hearsCollisions());
    world.DestroyImmediate(first);
    EXPECT_TRUE(object.hearsTriggers());
    world.DestroyImmediate(*object.GetComponent<Hearer>());
    EXPECT_FALSE(object.hearsTriggers());
}

TEST(ObjectRegistryIds, NoneAndSlotZeroAreNeverAlive) {
    World world;
    const GameObject& object = world.CreateObject("object");
    EXPECT_TRUE(ObjectRegistry::IsAlive(object.id()));
    EXPECT_FALSE(ObjectRegistry::IsAlive(ObjectId{}));
    EXPECT_FALSE(ObjectRegistry::IsAlive(ObjectId{0, 1}));
    // The index belongs to a living object, but the second field does not match, so the index
    // alone is not enough.
    EXPECT_FALSE(ObjectRegistry::IsAlive(ObjectId{object.id().index, 0}));
    // An index far beyond any object created here must simply count as not alive.
    EXPECT_FALSE(ObjectRegistry::IsAlive(ObjectId{UINT32_MAX, 1}));
}

}  // namespace
}  // namespace hexisle
