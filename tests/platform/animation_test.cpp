// Animator: named states per layer, parameters driving transitions, layer weights, events.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/animation_event_receiver.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Steps an Animator through frames of 0.125 s and checks its states, parameters, layer weights and
// events after exact numbers of steps. Fixture tests get a fresh World with one figure, animated
// by the controller that WorkerController builds. A test sets parameters or calls Play, then lets
// Frames move time on, since parameter-driven transitions wait for a step while Play acts at once.
// The last test needs no world: it damages copies of the same controller and expects Validate to
// throw.
constexpr float kFrame = 0.125f;  // exact in binary, so phases land on event times

// A worker figure: a base layer that walks on a bool, a mining layer that swings on a bool
// and strikes at the middle of each swing, and a one-off wave on a trigger.
std::shared_ptr<const AnimatorController> WorkerController() {
    using Mode = AnimatorConditionMode;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Worker";
    // No transition reads Speed. It is there as a parameter of the wrong type, for the SetBool
    // warning and for the refused If condition in the last test.
    controller->parameters = {{"Walking", AnimatorParameterType::Bool},
                              {"Mining", AnimatorParameterType::Bool},
                              {"Speed", AnimatorParameterType::Float, 1.f},
                              {"Wave", AnimatorParameterType::Trigger}};
    AnimatorLayer& base = controller->layers.emplace_back();
    base.name = "Base";
    // States without a length last 1 s: three frames of 0.125 s bring Farm to 0.375. Tests reach
    // states and layers by index, so the order here matters.
    base.states = {AnimatorState("Idle"), AnimatorState("Move"), AnimatorState("Farm"),
                   AnimatorState("Hello", 0.5f, false)};
    base.defaultState = "Idle";
    // The Wave transition names no source state, and the trigger test takes it from Idle. The last
    // one has no condition, just an exit time of 1, the full length of Hello.
    base.transitions = {
        {"Idle", "Move", {{"Walking", Mode::If}}},
        {"Move", "Idle", {{"Walking", Mode::IfNot}}},
        {"", "Hello", {{"Wave", Mode::If}}},
        {"Hello", "Idle", {}, 1.f},
    };
    // Growing the container may move the first layer, so base must not be used after this line.
    AnimatorLayer& mining = controller->layers.emplace_back();
    mining.name = "Mining";
    // The event test never raises this weight and still hears Strike, so events do not depend on
    // the layer being visible.
    mining.defaultWeight = 0.f;
    mining.states = {AnimatorState("Empty"), AnimatorState("Mine")};
    // Index 1 is Mine. The time is a fraction of the state's length, so with 1 s it is reached
    // after four frames.
    mining.states[1].events = {{"Strike", 0.5f}};
    mining.transitions = {{"Empty", "Mine", {{"Mining", Mode::If}}},
                          {"Mine", "Empty", {{"Mining", Mode::IfNot}}}};
    return controller;
}

// Sits on the same object as the Animator, which finds it there through the receiver interface.
// Keeping the names in order lets a test check both what was heard and how often.
struct StrikeCounter : Component, AnimationEventReceiver {
    std::vector<std::string> heard;
    void OnAnimationEvent(Animator&, std::string_view eventName) override {
        // Builds an owning string, so the record does not depend on how long the view stays valid.
        heard.emplace_back(eventName);
    }
};

struct AnimatorTest : ::testing::Test {
    World world;
    // Members are initialized in declaration order: the world must exist before the figure, and
    // the figure before its animator.
    GameObject& figure = world.CreateObject("Figure");
    Animator& animator = figure.AddComponent<Animator>(WorkerController());

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
};

TEST_F(AnimatorTest, PlaysNamedStatesOnTheirLayers) {
    EXPECT_EQ(animator.currentState(0), "Idle");
    EXPECT_EQ(animator.currentState(1), "Empty");

    animator.Play("Farm");
    EXPECT_TRUE(animator.IsPlaying("Farm"));
    Frames(3);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.375f);

    // Playing the state again without a time keeps it going; with a time it restarts there.
    animator.Play("Farm");
    // No step has run since the last check, so an unchanged 0.375 shows that the second Play did
    // not rewind.
    EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.375f);
    animator.Play("Farm", 0, 0.f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.f);

    // -1 finds the layer that has the state.
    animator.Play("Mine");
    EXPECT_EQ(animator.currentState(1), "Mine");
    EXPECT_EQ(animator.currentState(0), "Farm");
}

TEST_F(AnimatorTest, WrongNamesAndLayersWarnAndChangeNothing) {
    LogCapture log;
    animator.Play("Dance");
    animator.Play("Mine", 0);  // the state lives on another layer
    animator.SetBool("Flying", true);
    animator.SetBool("Speed", true);  // a float
    animator.SetLayerWeight(5, 1.f);
    EXPECT_FALSE(animator.GetBool("Flying"));
    // Play accepts -1 as a search over the layers, but here it is an invalid index that yields 0
    // and a warning.
    EXPECT_EQ(animator.GetLayerWeight(-1), 0.f);
    EXPECT_EQ(animator.currentState(0), "Idle");
    // Five refused calls above plus the two getters with a bad name or index make seven. The read
    // of currentState on a valid layer adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
    EXPECT_TRUE(log.Contains("Dance"));
}

TEST_F(AnimatorTest, BoolsDriveTransitionsAtTheNextStep) {
    animator.SetBool("Walking", true);
    EXPECT_TRUE(animator.GetBool("Walking"));
    EXPECT_EQ(animator.currentState(0), "Idle");
    Frames(1);
    EXPECT_EQ(animator.currentState(0), "Move");
    animator.SetBool("Walking", false);
    Frames(1);
    EXPECT_EQ(animator.currentState(0), "Idle");
}

TEST_F(AnimatorTest, TriggerIsConsumedAndExitTimeReturns) {
    animator.SetTrigger("Wave");
    Frames(1);
    EXPECT_EQ(animator.currentState(0), "Hello");
    Frames(1);
    EXPECT_EQ(animator.currentState(0), "Hello") << "the trigger fired once only";
    // Hello lasts 0.5 s and does not loop; at its end the exit-time transition takes over.
    Frames(2);
    // The step that enters Hello also plays it, so four frames make 0.5 s and a phase of 1. The
    // state is still Hello here; the exit is taken on the following step.
    EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 1.f);
    Frames(1);
    EXPECT_EQ(animator.currentState(0), "Idle");
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndFoundByName) {
    const int mining = animator.GetLayerIndex("Mining");
    ASSERT_EQ(mining, 1);
    EXPECT_EQ(animator.GetLayerWeight(mining), 0.f);
    animator.SetLayerWeight(mining, 1.f);
    EXPECT_EQ(animator.GetLayerWeight(mining), 1.f);
    animator.SetLayerWeight(mining, 3.f);
    EXPECT_EQ(animator.GetLayerWeight(mining), 1.f);
    animator.SetLayerWeight(mining, -1.f);
    EXPECT_EQ(animator.GetLayerWeight(mining), 0.f);
    EXPECT_EQ(animator.GetLayerIndex("Legs"), -1);
}

TEST_F(AnimatorTest, EventsReachTheObjectOncePerCycleOnGameTime) {
    auto& counter = figure.AddComponent<StrikeCounter>();
    animator.SetBool("Mining", true);
    Frames(1);  // enters Mine and plays its first step
    Frames(3);  // at 0.5 now: the strike is reached, not yet passed
    EXPECT_TRUE(counter.heard.empty());
    Frames(1);
    EXPECT_EQ(counter.heard, std::vector<std::string>{"Strike"});
    // Eight frames are one full 1 s cycle, from phase 0.625 round to 0.625, which passes 0.5
    // exactly once.
    Frames(8);
    EXPECT_EQ(counter.heard.size(), 2u);

    world.clock().SetTimeScale(0.f);
    Frames(20);
    EXPECT_EQ(counter.heard.size(), 2u);
    // The world still receives 0.125 s per step at time scale 0, so in real time another eight
    // frames give one more strike.
    animator.SetUpdateMode(AnimatorUpdateMode::RealTime);
    Frames(8);
    EXPECT_EQ(counter.heard.size(), 3u);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsState) {
    animator.Play("Farm");
    Frames(2);
    animator.SetEnabled(false);
    Frames(5);
    // The two frames before disabling count, the five after do not. Enabling again continues from
    // 0.25 instead of restarting, and only Rebind goes back to the default state.
    EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.25f);
    animator.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(animator.currentState(0), "Farm");
    EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.375f);
    animator.Rebind();
    EXPECT_EQ(animator.currentState(0), "Idle");
}

TEST(AnimatorController, BadDefinitionsAreRefusedWithTheirNames) {
    struct Case {
        // Text that the exception message must contain, so that a case cannot pass because of some
        // other fault.
        const char* what;
        void (*spoil)(AnimatorController&);
    };
    const Case cases[] = {
        {"duplicate state", [](AnimatorController& c) { c.layers[0].states.emplace_back("Idle"); }},
        {"Ghost", [](AnimatorController& c) { c.layers[0].transitions.emplace_back("", "Ghost"); }},
        {"length", [](AnimatorController& c) { c.layers[0].states[0].lengthSeconds = 0.f; }},
        {"Speed",
         [](AnimatorController& c) {
             // Speed exists but is a Float, which an If condition cannot test.
             c.layers[0].transitions.push_back(
                 {"", "Move", {{"Speed", AnimatorConditionMode::If}}});
         }},
        {"Nothing",
         [](AnimatorController& c) {
             c.layers[0].transitions.push_back(
                 {"", "Move", {{"Nothing", AnimatorConditionMode::If}}});
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's damage out of the next, and the shared
        // controller is const anyway.
        AnimatorController controller = *WorkerController();
        c.spoil(controller);
        try {
            controller.Validate();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Worker"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace hexisle
