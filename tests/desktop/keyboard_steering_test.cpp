// Steering keys on the worker's joystick: direction per key set, the walk it gives, the release,
// and idle keys leaving a pointer drag alone.
#include <gtest/gtest.h>

#include <vector>

#include "worker/fixture/worker_rig.hpp"
#include "worker/keyboard_steering.hpp"

namespace hexisle {
namespace {

using fixture::WorkerRig;

// Checks KeyboardSteering, added to the joystick's object in a worker rig. Keys and pointers are
// pushed into the rig's event system, frames are run, and the result is read from the joystick's
// direction or the worker's position. One table of cases covers the directions, and two further
// tests cover the walk and a pointer drag.
struct KeysCase {
    const char* name;
    std::vector<Key> held;
    glm::vec2 direction;
};

class SteeringKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(SteeringKeys, GiveTheStickItsDirection) {
    WorkerRig rig([](WorkerRig& r) { r.joystick->gameObject().AddComponent<KeyboardSteering>(); });
    for (Key key : GetParam().held)
        rig.events().PushKeyDown(key);
    rig.Frames(2);
    const glm::vec2 got = rig.joystick->Direction();
    EXPECT_NEAR(got.x, GetParam().direction.x, 1e-4f);
    EXPECT_NEAR(got.y, GetParam().direction.y, 1e-4f);
}

// One over the square root of two: a diagonal has length 1, so two keys steer no harder than one.
constexpr float kDiagonal = 0.70710678f;

// The last two cases guard the sum of keys: W and S cancel to zero, while W and Up point the same
// way and still give length 1, not 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, SteeringKeys,
    ::testing::Values(KeysCase{"W", {Key::W}, {0.f, 1.f}},
                      KeysCase{"Down", {Key::Down}, {0.f, -1.f}},
                      KeysCase{"A", {Key::A}, {-1.f, 0.f}},
                      KeysCase{"Right", {Key::Right}, {1.f, 0.f}},
                      KeysCase{"WD", {Key::W, Key::D}, {kDiagonal, kDiagonal}},
                      KeysCase{"UpLeft", {Key::Up, Key::Left}, {-kDiagonal, kDiagonal}},
                      KeysCase{"WAndS", {Key::W, Key::S}, {0.f, 0.f}},
                      KeysCase{"WAndUp", {Key::W, Key::Up}, {0.f, 1.f}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(KeyboardSteering, WalksWhileHeldAndStopsOnRelease) {
    WorkerRig rig([](WorkerRig& r) { r.joystick->gameObject().AddComponent<KeyboardSteering>(); });
    const glm::vec3 start = rig.position();
    rig.events().PushKeyDown(Key::W);
    rig.Frames(30);
    EXPECT_GT(glm::distance(rig.position(), start), 1.f);

    rig.events().PushKeyUp(Key::W);
    rig.Frames(2);
    EXPECT_EQ(rig.joystick->Direction(), glm::vec2(0.f));
    // Measured after the release has reached the stick, so the steps walked before that do not
    // count against the limit.
    const glm::vec3 stopped = rig.position();
    rig.Frames(10);
    EXPECT_LT(glm::distance(rig.position(), stopped), 0.05f);
}

TEST(KeyboardSteering, IdleKeysLeaveAPointerDragAlone) {
    WorkerRig rig([](WorkerRig& r) { r.joystick->gameObject().AddComponent<KeyboardSteering>(); });
    rig.events().PushPointerDown(0, {300.f, 300.f});
    // The pointer moves 100 pixels up with no key held. A steering component that wrote zero while
    // idle would wipe out this drag and fail the check.
    rig.events().PushPointerMove(0, {300.f, 400.f});
    rig.Frames(3);
    EXPECT_GT(rig.joystick->Direction().y, 0.5f);
}

}  // namespace
}  // namespace hexisle
