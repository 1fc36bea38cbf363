// The follow camera: its three distances by bought hexes, recomputed before the first frame and on
// ChangeDistance, and the eased follow behind the worker that never turns the camera.
#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "worker/camera_cont.hpp"
#include "worker/player_config.hpp"

namespace hexisle {
namespace {

// Checks a follow camera in a small world that holds a config, a worker and the camera. The number
// of bought hexes gives a level, the level gives a distance, and the distance gives a place behind
// the worker along the camera's forward axis. Each step moves the camera part of the way there.
// The distance is kept between steps, so after the first frame a new hex count has no effect until
// ChangeDistance is called.
constexpr float kFrame = 0.02f;  // one physics step a frame

struct FollowCamera : ::testing::Test {
    World world;
    Ref<PlayerConfig> config;
    Ref<CameraCont> follow;
    Ref<GameObject> worker;

    FollowCamera() {
        world.MakeCurrent();
        // The batch stays open until the constructor ends, so the camera already has its target
        // when the batch closes.
        World::CreationBatch batch(world);
        config = world.CreateObject("PlayerConfig").AddComponent<PlayerConfig>();
        worker = world.CreateObject("Worker");
        GameObject& eye = world.CreateObject("Follow Camera");
        eye.transform().SetEulerAngles({50.f, 20.f, 0.f});
        follow = eye.AddComponent<CameraCont>();
        follow->CharacterTransform = worker->transform();
    }
    Transform& eye() const { return follow->transform(); }
};

TEST_F(FollowCamera, BoughtHexesPickOneOfThreeDistances) {
    struct Case {
        int openHexes;
        int level;
        float distance;
    };
    // The cases sit on both sides of each threshold, 11 and 12, then 29 and 30. The distance is 30
    // + 10 * level, so level 1 gives 40, and 200 hexes show that the level stops at 2.
    const Case cases[] = {{0, 0, 30.f},  {11, 0, 30.f}, {12, 1, 40.f},
                          {29, 1, 40.f}, {30, 2, 50.f}, {200, 2, 50.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openHexes);
        config->SetOpenHexes(c.openHexes);
        EXPECT_EQ(follow->GetLevelCameraDistance(), c.level);
        follow->ChangeDistance();
        EXPECT_FLOAT_EQ(follow->distance(), c.distance);
    }
}

TEST_F(FollowCamera, TheDistanceIsWorkedOutBeforeTheFirstFrameAndOnlyOnRequestAfter) {
    follow->_startDistance = 20.f;
    follow->_distancePerLevel = 5.f;
    // 12 hexes are level 1, so the first frame gives 20 + 1 * 5 = 25. Level 2 gives 20 + 2 * 5 =
    // 30, but only after the request.
    config->SetOpenHexes(12);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(follow->distance(), 25.f) << "a stored run starts at its level";
    config->SetOpenHexes(30);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(follow->distance(), 25.f) << "a purchase tells the camera";
    follow->ChangeDistance();
    EXPECT_FLOAT_EQ(follow->distance(), 30.f);
}

TEST_F(FollowCamera, EachPhysicsStepClosesAFixedShareOfTheGapWithoutTurning) {
    world.Step(kFrame);  // the distance is set; the camera started at the origin
    const glm::quat turned = eye().rotation();
    worker->transform().SetPosition({3.f, 0.f, 4.f});
    const glm::vec3 desired = glm::vec3(3.f, 0.f, 4.f) - eye().forward() * 30.f;
    EXPECT_NEAR(glm::distance(follow->DesiredPosition(), desired), 0.f, 1e-4f);

    const glm::vec3 before = eye().position();
    world.Step(kFrame);
    // 5.5 * 0.02 = 0.11, so a step closes 11% of the gap that is left.
    const float share = 5.5f * kFrame;
    const glm::vec3 expected = before + (desired - before) * share;
    EXPECT_NEAR(glm::distance(eye().position(), expected), 0.f, 1e-4f);

    // Each step leaves 0.89 of the gap, and 0.89 to the power of 150 is about 3e-8, well inside
    // the tolerance.
    for (int step = 0; step < 150; ++step)
        world.Step(kFrame);
    EXPECT_NEAR(glm::distance(eye().position(), desired), 0.f, 1e-3f);
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(glm::abs(glm::dot(eye().rotation(), turned)), 1.f, 1e-6f) << "never turned";
}

TEST_F(FollowCamera, ARateAboveOneStepSnapsOntoThePlace) {
    // 1000 * 0.02 = 20 gaps in one step. Without the clamp the camera would fly 19 gaps past its
    // place.
    follow->smoothSpeed = 1000.f;
    world.Step(kFrame);
    worker->transform().SetPosition({-7.f, 0.f, 2.f});
    world.Step(kFrame);
    EXPECT_NEAR(glm::distance(eye().position(), follow->DesiredPosition()), 0.f, 1e-4f)
        << "the share is clamped to the whole gap";
}

}  // namespace
}  // namespace hexisle
