// Scenes by build index: additive loading at the end of the frame, search, surviving loads.
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"
#include "platform/routines/wait.hpp"

namespace hexisle {
namespace {

using testing::HookLog;
using testing::kFrame;
using testing::Recorder;
using testing::StepFrames;

// Registers two small scenes by build index and checks how the world loads, searches and unloads
// them. An additive or single load gives back an operation object at once, the scene is built at
// the end of the next step, and the operation then tells whether it is done or failed.
// LoadSceneNow builds without waiting for a step. The component types here carry no behaviour and
// serve as marks to search for, while a recorder writes its hooks to a log shared by the tests.
struct HexManager : Behaviour {};
struct Hex : Behaviour {};

// Start scene (0) with a camera; game scene (1) with a manager and two hexes, one hidden.
class Scenes : public ::testing::Test {
  protected:
    Scenes() {
        // Registration stores the builder, and its objects appear when the scene is loaded.
        world.RegisterScene(0, "Start", [](World& w, Scene&) { w.CreateObject("Camera"); });
        world.RegisterScene(1, "Game", [this](World& w, Scene&) {
            w.CreateObject("HexManager").AddComponent<HexManager>();
            GameObject& map = w.CreateObject("Map");
            w.CreateObject("Hex_0", &map.transform()).AddComponent<Hex>();
            GameObject& hidden = w.CreateObject("Hex_1", &map.transform());
            // The tag and the component are set before the object is switched off, so the searches
            // have a match that being inactive must hide.
            hidden.SetTag("Hided");
            hidden.AddComponent<Hex>();
            hidden.SetActive(false);
            w.CreateObject("Probe").AddComponent<Recorder>(log, "probe");
        });
        world.LoadSceneNow(0, false);
    }

    // Declared before the world so that it outlives it, as recorders may still write to it while
    // the world is torn down.
    HookLog log;
    World world;
};

TEST_F(Scenes, AdditiveLoadIsDoneAtTheEndOfTheFrameBesideTheStartScene) {
    // This call records the request and builds nothing yet, which the missing manager below
    // confirms.
    auto operation = world.LoadSceneAdditive(1);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(world.FindObjectOfType<HexManager>(), nullptr);

    world.Step(kFrame);
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(operation->failed);
    EXPECT_FLOAT_EQ(operation->progress, 1.f);
    ASSERT_NE(operation->scene, nullptr);
    EXPECT_EQ(operation->scene->buildIndex(), 1);
    EXPECT_EQ(world.FindScene(1), operation->scene);
    EXPECT_EQ(world.activeScene().buildIndex(), 0) << "an additive load keeps the active scene";
    EXPECT_NE(world.Find("Camera"), nullptr);
    // The probe woke and was enabled but has no Start or Update yet, since its scene was built
    // after those parts of the frame.
    EXPECT_EQ(log.Of("probe"), (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(Scenes, LoadedObjectsAreFoundInactiveOnesOnlyWhenAsked) {
    world.LoadSceneAdditive(1);
    world.Step(kFrame);
    EXPECT_NE(world.FindObjectOfType<HexManager>(), nullptr);
    // Two hexes exist, but the plain search leaves out the inactive one. Passing true includes it.
    EXPECT_EQ(world.FindObjectsOfType<Hex>().size(), 1u);
    const std::vector<Hex*> all = world.FindObjectsOfType<Hex>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->gameObject().ScenePath(), "Map/Hex_1");
    EXPECT_EQ(world.FindWithTag("Hided"), nullptr);
    EXPECT_EQ(all[1]->gameObject().scene(), world.FindScene(1));
}

Routine LoadThenSwitchOff(World& world, GameObject& camera) {
    co_await Wait::Seconds(1);
    auto operation = world.LoadSceneAdditive(1);
    // Polls once per frame. The operation pointer is held in the coroutine frame, so it stays
    // valid between polls.
    while (!operation->isDone)
        co_await Wait::Frame();
    camera.SetActive(false);
}

TEST_F(Scenes, ARoutineCanWaitForALoad) {
    GameObject& camera = *world.Find("Camera");
    auto& manager = world.CreateObject("GameManager").AddComponent<HexManager>();
    manager.StartRoutine(LoadThenSwitchOff(world, camera));
    StepFrames(world, 49);
    EXPECT_EQ(world.FindScene(1), nullptr);
    StepFrames(world, 1);  // one second: asked for, and built at the end of the same frame
    EXPECT_NE(world.FindScene(1), nullptr);
    EXPECT_TRUE(camera.activeSelf());
    // In the frame of the request the routine still saw an unfinished load, so it takes the
    // following frame, the fifty-first, to switch the camera off.
    StepFrames(world, 1);
    EXPECT_FALSE(camera.activeSelf());
}

TEST_F(Scenes, UnknownBuildIndexFailsAndIsNeverDone) {
    LogCapture capture;
    auto operation = world.LoadSceneAdditive(7);
    ASSERT_NE(operation, nullptr);
    StepFrames(world, 3);
    EXPECT_TRUE(operation->failed);
    // A failed load sets failed and leaves isDone false, so code that polls isDone alone would go
    // on waiting.
    EXPECT_FALSE(operation->isDone);
    EXPECT_TRUE(capture.Contains("build index 7"));
    // The immediate load has no operation to report through and throws instead.
    EXPECT_THROW(world.LoadSceneNow(7), std::out_of_range);
}

TEST_F(Scenes, ABuilderThatThrowsLeavesNoHalfScene) {
    world.RegisterScene(2, "Broken", [](World& w, Scene&) {
        w.CreateObject("Half").AddComponent<Hex>();
        throw std::runtime_error("bad island file");
    });
    LogCapture capture;
    auto operation = world.LoadSceneAdditive(2);
    world.Step(kFrame);
    EXPECT_TRUE(operation->failed);
    EXPECT_FALSE(operation->isDone);
    EXPECT_TRUE(capture.Contains("bad island file"));
    EXPECT_EQ(world.FindScene(2), nullptr);
    // The search includes inactive objects, so this shows that "Half", made before the throw, was
    // removed and not just hidden.
    EXPECT_EQ(world.FindObjectOfType<Hex>(true), nullptr);
}

TEST_F(Scenes, ObjectsMarkedToSurviveOutliveASingleLoad) {
    GameObject& keeper = world.CreateObject("SaveManager");
    world.DontDestroyOnLoad(keeper);
    // A Ref can be tested after its object is gone, where a plain pointer would dangle.
    Ref<GameObject> camera(world.Find("Camera"));
    auto operation = world.LoadScene(1);
    world.Step(kFrame);
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(camera);
    // The address is the same, so the object was kept and not built anew.
    EXPECT_EQ(world.Find("SaveManager"), &keeper);
    EXPECT_EQ(world.activeScene().buildIndex(), 1);
    EXPECT_EQ(world.loadedScenes().back(), keeper.scene()) << "survivors are searched last";
}

TEST_F(Scenes, UnloadingDestroysLastRootFirstAndWhatTheTearDownAdds) {
    Scene& game = world.LoadSceneNow(1);
    GameObject& manager = world.FindObjectOfType<HexManager>()->gameObject();
    // The hook adds a root to the scene while that scene is being torn down, so unloading must
    // also deal with objects that weren't there when it began.
    manager.AddComponent<Recorder>(log, "manager").On("OnDestroy", [&] {
        world.CreateObject("LateRoot");  // into the active scene: the one going away
    });
    world.SetActiveScene(game);
    // Counts six objects: the camera, the manager, the map, two hexes and the probe. After the
    // unload the camera is left, 6 - 5 = 1. A surviving late root would make it 2.
    const std::size_t before = world.objectCount();
    world.UnloadScene(game);

    EXPECT_EQ(world.FindScene(1), nullptr);
    EXPECT_EQ(world.objectCount(), before - 5) << "the late root went with the five others";
    EXPECT_NE(world.Find("Camera"), nullptr) << "the start scene stays";
    const auto at = [&](const std::string& line) {
        return std::find(log.lines.begin(), log.lines.end(), line) - log.lines.begin();
    };
    // The probe is created after the manager, so it has to go before it.
    EXPECT_LT(at("probe.OnDestroy"), at("manager.OnDestroy")) << "last root first";
}

}  // namespace
}  // namespace hexisle
