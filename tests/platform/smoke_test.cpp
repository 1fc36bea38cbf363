// Quick check that an object lives, steps, runs a routine and dies.
#include <gtest/gtest.h>

#include "platform/routines/wait.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Takes one object through five world steps and compares the order of everything logged with a
// fixed list. The component's hooks and a routine started on it write to the same log, so their
// order relative to each other is checked too. The log has to outlive both, as they keep only a
// pointer to it.
struct Recorder : Behaviour {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back("Awake"); }
    void OnEnable() override { log->push_back("OnEnable"); }
    void Start() override { log->push_back("Start"); }
    void Update() override { log->push_back("Update"); }
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

Routine Waiter(std::vector<std::string>* log, World& world) {
    log->push_back("r0");
    // Started before the first step, the wait sees 0.02, 0.04 and then 0.06 seconds pass, so it
    // ends in the third frame, after that frame's Update: "r1@3".
    co_await Wait::Seconds(0.05);
    log->push_back("r1@" + std::to_string(world.clock().frameCount()));
}

TEST(Smoke, LivesStepsAndDies) {
    World world;
    std::vector<std::string> log;
    GameObject& object = world.CreateObject("a");
    Recorder& r = object.AddComponent<Recorder>(&log);
    r.StartRoutine(Waiter(&log, world));
    Ref<Recorder> ref(r);
    for (int i = 0; i < 4; ++i)
        world.Step(0.02f);
    // Destroy leaves the object alive until the next step, which still runs one Update before
    // OnDisable and OnDestroy; only then does the Ref turn false.
    world.Destroy(object);
    EXPECT_TRUE(ref);
    world.Step(0.02f);
    EXPECT_FALSE(ref);
    const std::vector<std::string> expected = {"Awake",  "OnEnable", "r0",        "Start",
                                               "Update", "Update",   "Update",    "r1@3",
                                               "Update", "Update",   "OnDisable", "OnDestroy"};
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace hexisle
