// The start pass: which components wait in it for their Start, and which count as started at
// once because nothing of theirs runs there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"

namespace hexisle {
namespace {

using testing::kFrame;
using Lines = std::vector<std::string>;

// Checks when a component counts as started, using three small behaviours that each override
// different hooks. One with only enable and disable hooks is started as soon as it is enabled,
// while one with Start or Update waits for the next world step. The lines and counters they keep
// show which hooks really ran.
struct EnableOnly : Behaviour {
    void OnEnable() override { lines.push_back("OnEnable"); }
    void OnDisable() override { lines.push_back("OnDisable"); }
    Lines lines;
};
struct UpdateOnly : Behaviour {
    void Update() override { ++updates; }
    int updates = 0;
};
struct StartOnly : Behaviour {
    void Start() override { ++starts; }
    int starts = 0;
};

TEST(StartPass, OnlyStartAndPerFrameHooksWaitForIt) {
    World world;
    GameObject& object = world.CreateObject("object");
    auto& enableOnly = object.AddComponent<EnableOnly>();
    auto& updateOnly = object.AddComponent<UpdateOnly>();
    auto& startOnly = object.AddComponent<StartOnly>();
    EXPECT_TRUE(enableOnly.hasStarted()) << "nothing of its class runs in the start pass";
    EXPECT_FALSE(updateOnly.hasStarted());
    EXPECT_FALSE(startOnly.hasStarted());

    world.Step(kFrame);
    EXPECT_TRUE(updateOnly.hasStarted());
    // Start pass and updates belong to the same step, so a single Step both marks the component
    // started and gives it its first Update.
    EXPECT_EQ(updateOnly.updates, 1);
    EXPECT_EQ(startOnly.starts, 1);
}

// The hearer logs a line only when its effective state flips, which takes both its own switch and
// every object above it. Turning the parent off logs OnDisable; switching the component off and
// the parent on again logs nothing, since one of the two is off throughout. SetEnabled(true) then
// logs the second OnEnable.
TEST(StartPass, AComponentStartedAtOnceStillHearsEverySwitch) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& object = world.CreateObject("object", &parent.transform());
    object.SetActive(false);
    auto& hearer = object.AddComponent<EnableOnly>();
    EXPECT_FALSE(hearer.hasStarted()) << "not enabled yet";

    object.SetActive(true);
    EXPECT_TRUE(hearer.hasStarted());
    parent.SetActive(false);
    hearer.SetEnabled(false);
    parent.SetActive(true);
    hearer.SetEnabled(true);
    world.Step(kFrame);
    object.SetActive(false);
    EXPECT_EQ(hearer.lines, (Lines{"OnEnable", "OnDisable", "OnEnable", "OnDisable"}));
}

}  // namespace
}  // namespace hexisle
