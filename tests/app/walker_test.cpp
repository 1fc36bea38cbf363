// Tests of the walker on the real worker: it reaches its waypoints with the joystick alone, and
// gives up with Stuck when a wall keeps it from getting closer.
#include "app/walker.hpp"

#include <gtest/gtest.h>

#include "platform/physics/box_collider.hpp"
#include "worker/fixture/worker_rig.hpp"

namespace hexisle {
namespace {

// Height is left out, so only the x and z offsets decide how close the worker is.
float GroundDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Ends at arrival, at Stuck or when the frames run out. In the last case the status is still the
// walking one, so the caller's comparison fails instead of the test hanging.
WalkStatus WalkFor(fixture::WorkerRig& rig, Walker& walker, int frames) {
    for (int frame = 0; frame < frames && walker.IsWalking(); ++frame) {
        (void)walker.Update(rig.world, rig.worker->transform(), *rig.joystick);
        // The frame runs after Update, so the worker moves with the stick position just fed.
        rig.Frames(1);
    }
    return walker.status();
}

TEST(Walker, ReachesEachWaypointAndLetsGoOfTheStick) {
    fixture::WorkerRig rig;
    rig.AimCamera(120.f);
    const glm::vec3 start = rig.position();
    // Offsets count from the start, not from the previous waypoint: 2 along x, then 3 along z,
    // then 3 back along x, with a right-angled turn at each corner.
    const std::vector<glm::vec3> waypoints{start + glm::vec3(2.f, 0.f, 0.f),
                                           start + glm::vec3(2.f, 0.f, 3.f),
                                           start + glm::vec3(-1.f, 0.f, 3.f)};
    Walker walker;
    walker.Start(waypoints);
    EXPECT_EQ(WalkFor(rig, walker, 500), WalkStatus::Arrived);
    EXPECT_LT(GroundDistance(rig.position(), waypoints.back()), Walker::Settings{}.arriveRadius);
    EXPECT_EQ(rig.joystick->Input(), glm::vec2(0.f));

    Walker idle;
    // With no waypoints there is nothing left to reach, so the walk has arrived without a single
    // Update.
    idle.Start({});
    EXPECT_EQ(idle.status(), WalkStatus::Arrived);
}

TEST(Walker, GivesUpWhenAWallKeepsItFromGettingCloser) {
    fixture::WorkerRig rig;
    const glm::vec3 start = rig.position();
    GameObject& wall = rig.world.CreateObject("Wall");
    wall.transform().SetPosition(start + glm::vec3(1.5f, 0.f, 0.f));
    // The wall is 0.5 thick around x + 1.5, so its near face is at x + 1.25. The target at x + 4
    // lies behind it, and a length of 50 leaves no short way round.
    wall.AddComponent<BoxCollider>().SetSize({0.5f, 10.f, 50.f});
    Walker::Settings quick;
    quick.stuckSeconds = 1.f;
    Walker walker(quick);
    walker.Start({start + glm::vec3(4.f, 0.f, 0.f)});
    EXPECT_EQ(WalkFor(rig, walker, 1000), WalkStatus::Stuck);
    EXPECT_LT(rig.position().x, start.x + 1.5f);
    // World time, not frames: the approach plus one second without progress must fit well within 5
    // seconds.
    EXPECT_LT(rig.world.clock().time(), 5.0);
    EXPECT_EQ(rig.joystick->Input(), glm::vec2(0.f));
}

}  // namespace
}  // namespace hexisle
