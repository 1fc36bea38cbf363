// The order of a component's moments: creation, activation, enabling, destruction and quitting.
#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"

namespace hexisle {
namespace {

using testing::HookLog;
using testing::kFrame;
using testing::Recorder;
using testing::StepFrames;
using Lines = std::vector<std::string>;

// Attaches recorders to objects, steps the world frame by frame and compares the exact list of
// moments each recorder wrote. Waking and enabling happen as soon as an active object gets its
// component, the start waits for the next frame, and a plain destroy takes effect at the end of a
// frame. Actions attached to a moment let the tests destroy or add things from inside the engine's
// own calls. The log is declared before the world in these tests, so it is still there when the
// world is torn down.
TEST(Lifecycle, CreatedActiveRunsEveryMomentOnceThenEachFrame) {
    HookLog log;  // outlives the world, whose tear-down still writes to it
    World world;
    GameObject& object = world.CreateObject("a");
    object.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log.Of("a"), (Lines{"Awake", "OnEnable"}));

    StepFrames(world, 2);
    world.Destroy(object);
    // Two moments at creation, one Start and three moments in each of two frames make 2 + 1 + 6 =
    // 9, so Destroy has added nothing yet.
    EXPECT_EQ(log.Of("a").size(), 9u) << "Destroy waits for the end of the frame";
    // The doomed object still gets this whole frame before it is disabled and destroyed.
    world.Step(kFrame);
    EXPECT_EQ(log.Of("a"),
              (Lines{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                     "FixedUpdate", "Update", "LateUpdate", "FixedUpdate", "Update", "LateUpdate",
                     "OnDisable", "OnDestroy"}));
}

TEST(Lifecycle, CreatedInactiveWakesAtFirstActivation) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    object.SetActive(false);
    object.AddComponent<Recorder>(log, "a");
    StepFrames(world, 2);
    EXPECT_TRUE(log.lines.empty());

    object.SetActive(true);
    EXPECT_EQ(log.Of("a"), (Lines{"Awake", "OnEnable"}));
    world.Step(kFrame);
    // Switching off and on again adds only OnDisable and OnEnable; Awake and Start are not
    // repeated.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(log.Of("a"), (Lines{"Awake", "OnEnable", "Start", "FixedUpdate", "Update",
                                  "LateUpdate", "OnDisable", "OnEnable"}));
}

TEST(Lifecycle, NeverAwokenMeansNoOnDestroy) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    object.SetActive(false);
    object.AddComponent<Recorder>(log, "a");
    // The component sat on an inactive object from the start and never woke, so it gets no
    // farewell moments either.
    world.DestroyImmediate(object);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Lifecycle, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    Recorder* recorder = nullptr;
    {
        // The batch holds back Awake until its scope closes, so the component can be disabled
        // first. Without it, AddComponent on an active object would already have run Awake and
        // OnEnable.
        World::CreationBatch batch(world);
        recorder = &object.AddComponent<Recorder>(log, "a");
        recorder->SetEnabled(false);
    }
    StepFrames(world, 2);
    EXPECT_EQ(log.Of("a"), (Lines{"Awake"}));

    recorder->SetEnabled(true);
    world.Step(kFrame);
    EXPECT_EQ(log.Of("a"),
              (Lines{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, DisabledBeforeItsStartStartsWhenEnabledAgain) {
    HookLog log;
    World world;
    auto& recorder = world.CreateObject("a").AddComponent<Recorder>(log, "a");
    recorder.SetEnabled(false);
    // The component is disabled during this frame, so its pending Start must be kept for later,
    // neither run now nor dropped.
    world.Step(kFrame);
    recorder.SetEnabled(true);
    world.Step(kFrame);
    EXPECT_EQ(log.Of("a"), (Lines{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start",
                                  "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, DestroyDuringStartEndsWithTheFrame) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>(log, "a");
    recorder.On("Start", [&] { world.Destroy(object); });
    // The first frame runs to its end with every moment before the object goes; the second shows
    // that nothing follows.
    StepFrames(world, 2);
    EXPECT_EQ(log.Of("a"), (Lines{"Awake", "OnEnable", "Start", "FixedUpdate", "Update",
                                  "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST(Lifecycle, DestroyImmediateDuringStartSkipsTheFrame) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>(log, "a");
    recorder.On("Start", [&] { world.DestroyImmediate(object); });
    // The object is gone before its first FixedUpdate, so the engine must not go on calling a
    // component it had already lined up for this frame.
    StepFrames(world, 2);
    EXPECT_EQ(log.Of("a"), (Lines{"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}));
}

// Every moment in which a component may destroy its own object, at once or deferred.
struct SelfDestroyCase {
    // Must match a recorded moment's name exactly, since the recorder looks its action up by this
    // string. A misspelt name would never fire, and the object would survive the test.
    const char* moment;
    bool immediate;
};

class DestroyedInOwnMoment : public ::testing::TestWithParam<SelfDestroyCase> {};

TEST_P(DestroyedInOwnMoment, EndsCleanlyWithOneOnDestroy) {
    const SelfDestroyCase c = GetParam();
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    // The child shows that the parent's end reaches the whole tree, whichever moment triggers it.
    GameObject& child = world.CreateObject("child", &object.transform());
    Ref<GameObject> objectRef(object);
    Recorder* recorder = nullptr;
    {
        // Waking waits until the action is attached; otherwise Awake and OnEnable would have
        // passed before there was anything to trigger.
        World::CreationBatch batch(world);
        recorder = &object.AddComponent<Recorder>(log, "a");
        child.AddComponent<Recorder>(log, "child");
        // The flag is copied into the action, while the world and the object are used by
        // reference.
        recorder->On(c.moment, [&world, &object, immediate = c.immediate] {
            if (immediate) {
                world.DestroyImmediate(object);
            } else {
                world.Destroy(object);
            }
        });
    }
    StepFrames(world, 2);
    // The moments that only come with an outside push.
    if (objectRef && std::string(c.moment) == "OnDisable")
        object.SetActive(false);
    // This call triggers OnDestroy, whose action destroys the same object again from inside. The
    // nested request must not produce a second OnDestroy.
    if (objectRef && std::string(c.moment) == "OnDestroy")
        world.DestroyImmediate(object);
    // A deferred destroy requested during OnDisable still needs the end of a frame to take effect.
    StepFrames(world, 2);

    EXPECT_FALSE(objectRef);
    for (const char* label : {"a", "child"}) {
        const Lines lines = log.Of(label);
        // A component destroyed before it ever woke must not get OnDestroy, so the expected count
        // depends on whether Awake was recorded.
        const bool awoke = std::find(lines.begin(), lines.end(), "Awake") != lines.end();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnDestroy"), awoke ? 1 : 0) << label;
        if (awoke) {
            // No moment may reach a component after its OnDestroy.
            EXPECT_EQ(lines.back(), "OnDestroy") << label;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, DestroyedInOwnMoment,
    ::testing::Values(SelfDestroyCase{"Awake", true}, SelfDestroyCase{"Awake", false},
                      SelfDestroyCase{"OnEnable", true}, SelfDestroyCase{"OnEnable", false},
                      SelfDestroyCase{"Start", true}, SelfDestroyCase{"FixedUpdate", true},
                      SelfDestroyCase{"Update", true}, SelfDestroyCase{"Update", false},
                      SelfDestroyCase{"LateUpdate", true}, SelfDestroyCase{"OnDisable", true},
                      SelfDestroyCase{"OnDisable", false}, SelfDestroyCase{"OnDestroy", true}),
    [](const ::testing::TestParamInfo<SelfDestroyCase>& test) {
        // Gives names such as AwakeDeferred. GoogleTest needs them unique and free of punctuation,
        // which holds as long as no pair of moment and flag is listed twice.
        return std::string(test.param.moment) + (test.param.immediate ? "Immediate" : "Deferred");
    });

TEST(Lifecycle, ADyingObjectNeitherGrowsNorLosesComponentsEarly) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    auto& first = object.AddComponent<Recorder>(log, "first");
    auto& second = object.AddComponent<Recorder>(log, "second");
    // The second component is destroyed by hand while its object is already going down. It must
    // still get each closing moment exactly once.
    first.On("OnDisable", [&] { world.DestroyImmediate(second); });
    first.On("OnDestroy", [&] { object.AddComponent<Recorder>(log, "late"); });
    // Has to exist before the destruction, because the refusal of the late component is logged
    // during it.
    LogCapture capture;
    world.DestroyImmediate(object);

    EXPECT_EQ(log.Of("second"), (Lines{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_TRUE(log.Of("late").empty());
    EXPECT_TRUE(capture.Contains("being destroyed cannot get a component"));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    auto& host = object.AddComponent<Recorder>(log, "host");
    host.On("Update", [&] {
        object.AddComponent<Recorder>(log, "added");
        // Replaces the running action so that only one component is added. The recorder calls a
        // copy of the action, which makes replacing it from within possible.
        host.On("Update", [] {});
    });
    world.Step(kFrame);
    // The newcomer wakes inside the host's Update but gets neither Start nor LateUpdate in that
    // frame.
    EXPECT_EQ(log.Of("added"), (Lines{"Awake", "OnEnable"}));
    world.Step(kFrame);
    EXPECT_EQ(log.Of("added"),
              (Lines{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedToActiveObjectWakesAtOnce) {
    HookLog log;
    World world;
    GameObject& object = world.CreateObject("a");
    StepFrames(world, 3);
    auto& late = object.AddComponent<Recorder>(log, "late");
    EXPECT_TRUE(late.hasAwoken());
    EXPECT_EQ(log.Of("late"), (Lines{"Awake", "OnEnable"}));
    world.Step(kFrame);
    EXPECT_TRUE(late.hasStarted());
}

TEST(Lifecycle, QuitRunsApplicationQuitThenTearsDown) {
    HookLog log;
    World world;
    world.CreateObject("a").AddComponent<Recorder>(log, "a");
    world.Step(kFrame);
    // Drops the moments of the first frame so that only those of quitting are compared.
    log.lines.clear();
    world.Quit();
    EXPECT_EQ(log.Of("a"), (Lines{"OnApplicationQuit", "OnDisable", "OnDestroy"}));
    EXPECT_TRUE(world.hasQuit());
    // Stepping after quitting is allowed and brings nothing back.
    world.Step(kFrame);
    EXPECT_EQ(world.objectCount(), 0u);
}

// Hooks declared private are still found: the frame must not skip them.
class PrivateUpdate : public Behaviour {
  public:
    int updates = 0;

  private:
    // C++ checks access against the static type of a call, so a virtual call through the base
    // reaches this private override.
    void Update() override { ++updates; }
};

TEST(Lifecycle, PrivateOverridesStillRunEachFrame) {
    World world;
    auto& component = world.CreateObject("a").AddComponent<PrivateUpdate>();
    StepFrames(world, 3);
    EXPECT_EQ(component.updates, 3);
}

}  // namespace
}  // namespace hexisle
