// The worker's walk: the stick's dead zone, walking relative to the camera at Speed × the stick,
// turning at most Speed radians a frame, animation and footsteps following the stick, the walking
// speed from the stored level, and a drag on the joystick's area walking the worker headless.
#include <cmath>

#include <gtest/gtest.h>

#include "fixture/worker_rig.hpp"
#include "platform/core/log.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {
namespace {

using fixture::kDesignerSpeed;
using fixture::kRigFrameSeconds;

// Runs the worker in a rig that advances whole frames and compares where it stands, where it faces
// and what it plays with values worked out from the stick. Most walking checks go through
// StepWith, which feeds the stick, runs one frame and returns the ground motion with height
// dropped. A setup function given to the rig changes it before its first step, for speeds and
// stored levels that must hold from the start. The last test feeds pointer events instead, so the
// joystick itself produces the stick.
glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0.f, v.z};
}

// The tolerance holds for each axis on its own, not for the distance between the points.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Ground motion of one frame with the stick held at `stick`.
glm::vec3 StepWith(fixture::WorkerRig& rig, glm::vec2 stick) {
    // The stick has to be fed before the frame runs, or the motion measured would belong to the
    // previous stick.
    rig.joystick->Feed(stick);
    const glm::vec3 before = rig.position();
    rig.Frames(1);
    return Flat(rig.position() - before);
}

TEST(WorkerWalk, TheStickMustLeaveTheDeadZoneOnOneAxisToMoveTheWorker) {
    fixture::WorkerRig rig;
    // Exactly 0.1 still counts as inside, and the axes are judged one by one: this stick's length
    // is about 0.14, yet nothing moves.
    ExpectNear(StepWith(rig, {0.1f, 0.1f}), glm::vec3(0.f), 1e-6f, "within 0.1 on both axes");
    ExpectNear(StepWith(rig, {-0.1f, 0.05f}), glm::vec3(0.f), 1e-6f, "negative side too");
    // Past the dead zone the full 0.11 counts; the 0.1 is not subtracted first.
    const glm::vec3 moved = StepWith(rig, {0.11f, 0.f});
    EXPECT_NEAR(glm::length(moved), 0.11f * kDesignerSpeed * kRigFrameSeconds, 1e-5f);
}

struct CameraCase {
    const char* name;
    float yaw;
    glm::vec2 stick;
    glm::vec3 along;  // the expected ground direction of the walk
};

TEST(WorkerWalk, UpWalksAwayFromTheCameraAndRightToItsRight) {
    // About 0.707, so the diagonal stick (s, s) has length 1 and the walk is as long as on a
    // single axis.
    const float s = std::sqrt(0.5f);
    const CameraCase cases[] = {
        {"unturned camera, up", 0.f, {0.f, 1.f}, {0.f, 0.f, 1.f}},
        {"unturned camera, right", 0.f, {1.f, 0.f}, {1.f, 0.f, 0.f}},
        {"quarter turn, up", 90.f, {0.f, 1.f}, {1.f, 0.f, 0.f}},
        {"quarter turn, left", 90.f, {-1.f, 0.f}, {0.f, 0.f, 1.f}},
        {"half turn, down", 180.f, {0.f, -1.f}, {0.f, 0.f, 1.f}},
        {"eighth turn, diagonal", 45.f, {s, s}, {1.f, 0.f, 0.f}},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::WorkerRig rig;
        rig.AimCamera(c.yaw);
        // The camera's own axes, flattened, are what the walk follows.
        const Transform& eye = rig.camera->transform();
        // For the eighth turn, forward is (s, 0, s) and right is (s, 0, -s). Each times s and
        // added gives (2s², 0, 0), which is (1, 0, 0).
        const glm::vec3 expected = glm::normalize(Flat(eye.forward())) * c.stick.y +
                                   glm::normalize(Flat(eye.right())) * c.stick.x;
        // The table is checked against the camera first, so a wrong direction there is not blamed
        // on the walk.
        ExpectNear(glm::normalize(expected), c.along, 1e-4f, "the camera's axes");
        const glm::vec3 moved = StepWith(rig, c.stick);
        ExpectNear(moved, c.along * kDesignerSpeed * kRigFrameSeconds, 1e-4f, "walk");
    }
}

TEST(WorkerWalk, ThePitchOfTheCameraDoesNotSlowTheWalk) {
    // At a pitch of 80 degrees the view's ground part is just cos 80°, about 0.17, so the
    // direction must be brought back to length 1 after flattening.
    for (const float pitch : {10.f, 45.f, 80.f}) {
        SCOPED_TRACE(pitch);
        fixture::WorkerRig rig;
        rig.AimCamera(30.f, pitch);
        EXPECT_NEAR(glm::length(StepWith(rig, {0.f, 1.f})), kDesignerSpeed * kRigFrameSeconds,
                    1e-5f);
    }
}

TEST(WorkerWalk, TheWorkerTurnsTowardsItsWalkAtMostSpeedRadiansAFrame) {
    fixture::WorkerRig quick;  // 5 radians a frame: any turn at once
    StepWith(quick, {-1.f, 0.f});
    ExpectNear(quick.forward(), {-1.f, 0.f, 0.f}, 1e-4f, "facing the walk");

    // The low speed is set before the first frame, so that one frame covers just part of the turn.
    fixture::WorkerRig slow([](fixture::WorkerRig& rig) { rig.movement->Speed = 0.5f; });
    StepWith(slow, {1.f, 0.f});
    // The worker starts out facing +z, so the arc cosine of forward.z is the angle turned so far:
    // 0.5 of about 1.571.
    EXPECT_NEAR(std::acos(glm::clamp(slow.forward().z, -1.f, 1.f)), 0.5f, 1e-4f)
        << "half a radian of the quarter turn";
    // The arc cosine has no sign, so the side turned to needs a check of its own.
    EXPECT_GT(slow.forward().x, 0.f) << "towards the walk";
    EXPECT_NEAR(slow.forward().y, 0.f, 1e-5f) << "upright";
    StepWith(slow, {1.f, 0.f});
    StepWith(slow, {1.f, 0.f});
    StepWith(slow, {1.f, 0.f});
    // Three frames reach 1.5 radians, short of the quarter turn. The fourth would make 2.0 and has
    // to stop at the target instead of passing it.
    ExpectNear(slow.forward(), {1.f, 0.f, 0.f}, 1e-4f, "turned fully after four frames");
}

TEST(WorkerWalk, AnimationAndFootstepsFollowTheStickWithoutRestarts) {
    fixture::WorkerRig rig;
    EXPECT_EQ(rig.animate->currentState(), "Idle");
    EXPECT_TRUE(rig.footsteps->isPaused()) << "started and paused at initialization";

    StepWith(rig, {0.f, 1.f});
    EXPECT_EQ(rig.animator->currentState(), "Move");
    EXPECT_TRUE(rig.footsteps->isPlaying());
    // No new stick is fed here, so these frames run on the one held before.
    rig.Frames(5);
    const float walkedTime = rig.animator->GetCurrentStateInfo(0).normalizedTime;
    EXPECT_GT(walkedTime, 0.f) << "a held stick keeps the walk running";

    StepWith(rig, {0.f, 0.f});
    EXPECT_EQ(rig.animator->currentState(), "Idle");
    EXPECT_TRUE(rig.footsteps->isPaused());
    StepWith(rig, {0.f, 1.f});
    EXPECT_TRUE(rig.footsteps->isPlaying()) << "resumed";
}

TEST(WorkerWalk, TheDesignerSpeedHoldsUntilTheFirstSpeedPurchase) {
    fixture::WorkerRig rig;
    EXPECT_FLOAT_EQ(rig.movement->Speed, kDesignerSpeed);
    rig.config->SpeedLevelUp();
    // The purchase makes the level 1, so the second entry of the table applies; level 0 keeps the
    // designer's speed.
    EXPECT_FLOAT_EQ(rig.movement->Speed, rig.config->Speed()[1]);
}

TEST(WorkerWalk, SpeedLevelsBoughtInAnEarlierRunHoldFromTheFirstStep) {
    fixture::WorkerRig rig([](fixture::WorkerRig& made) {
        // Two levels bought in an earlier run.
        made.world.System<SettingsSystem>().store().SetInt(PlayerConfig::kSpeedLevelKey, 2);
    });
    EXPECT_FLOAT_EQ(rig.movement->Speed, rig.config->Speed()[2]);
    // Level 2 walks at 8 units a second and level 3, below, at 9. A frame is a fiftieth of a
    // second, so the steps are 0.16 and 0.18.
    EXPECT_NEAR(glm::length(StepWith(rig, {0.f, 1.f})), 8.f * kRigFrameSeconds, 1e-5f);

    rig.config->SpeedLevelUp();
    EXPECT_FLOAT_EQ(rig.movement->Speed, rig.config->Speed()[3]);
    EXPECT_NEAR(glm::length(StepWith(rig, {0.f, 1.f})), 9.f * kRigFrameSeconds, 1e-5f) << "at once";
}

TEST(WorkerWalk, ALevelPastTheSpeedTableKeepsTheSpeedAndSaysSo) {
    fixture::WorkerRig rig;
    // Storing a level does not itself touch the movement. The level-up then makes it 4, which has
    // no entry in the table.
    rig.config->SetSpeedLevel(3);
    LogCapture log;
    rig.config->SpeedLevelUp();
    EXPECT_FLOAT_EQ(rig.movement->Speed, kDesignerSpeed);
    EXPECT_TRUE(log.Contains(PhysMoveAbility::kNoSpeedForLevel));
}

TEST(WorkerWalk, ADragOnTheJoystickAreaWalksTheWorkerUntilReleased) {
    fixture::WorkerRig rig;
    const glm::vec3 start = rig.position();
    rig.events().PushPointerDown(0, {900.f, 200.f});
    rig.events().PushPointerMove(0, {900.f, 400.f});  // two radii up: full stick
    rig.Frames(50);
    const glm::vec3 walked = Flat(rig.position() - start);
    // At full stick this is 5 units a second for 50 frames of 0.02 seconds, so 5 units along z.
    ExpectNear(walked, {0.f, 0.f, kDesignerSpeed * 50 * kRigFrameSeconds}, 1e-3f,
               "a second of walking away from the camera");
    // Flat hides any change of height, so standing on the ground is checked separately.
    EXPECT_TRUE(rig.worker->GetComponent<CharacterController>()->isGrounded());

    rig.events().PushPointerUp(0, {900.f, 400.f});
    rig.Frames(1);
    // Taken after the frame that handles the release, so motion within that frame does not count.
    const glm::vec3 stopped = rig.position();
    rig.Frames(10);
    ExpectNear(rig.position(), stopped, 1e-6f, "standing after the release");
}

}  // namespace
}  // namespace hexisle
