// The camera brain: which virtual camera is live, the eased blend on game time, cuts, follow
// and look-at, and leaving the main camera alone without virtual cameras.
#include <gtest/gtest.h>

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Checks which virtual camera the CameraBrain picks and how it moves the main camera there, in
// steps of 0.25 s. Tests switch virtual cameras on and off, run Frames, and read the outcome from
// the main camera's transform through shown. The choice of live camera can be asked for without a
// step, but the main camera moves only when the world steps. The blend lasts 2 s of game time
// unless a test changes it.
constexpr float kFrame = 0.25f;  // exact in binary, so 8 frames are exactly 2 s

class CameraBrainTest : public ::testing::Test {
  protected:
    CameraBrainTest() {
        GameObject& object = world.CreateObject("Main Camera");
        object.SetTag(Camera::kMainCameraTag);
        // A place no virtual camera uses, so a test can tell whether the brain has moved the main
        // camera.
        object.transform().SetPosition({0, 50, 0});
        main = &object.AddComponent<Camera>();
    }

    VirtualCamera& MakeVirtual(const std::string& name, glm::vec3 position, float fov = 60.f,
                               bool active = true) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& camera = object.AddComponent<VirtualCamera>();
        camera.SetFieldOfView(fov);
        // Done last, once position and lens are set and before a frame runs, so an inactive camera
        // has not been shown.
        object.SetActive(active);
        return camera;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }
    glm::vec3 shown() const { return main->transform().position(); }

    World world;
    // Owned by its object in the world; set once in the constructor.
    Camera* main = nullptr;
};

TEST_F(CameraBrainTest, BlendsToTheNewlyActivatedCameraOverTwoSecondsOfGameTime) {
    VirtualCamera& play = MakeVirtual("play", {0, 10, 0}, 40.f);
    VirtualCamera& region = MakeVirtual("region", {20, 10, 0}, 60.f, false);
    Frames(1);
    EXPECT_EQ(shown(), glm::vec3(0, 10, 0)) << "the first live camera is a cut";
    EXPECT_FALSE(world.System<CameraBrain>().IsBlending());

    // The region flight: the play camera goes off, the region camera on.
    play.gameObject().SetActive(false);
    region.gameObject().SetActive(true);
    // The first step after the switch already advances the blend, so four steps are 1 s of 2 s.
    // Halfway gives x = 10 between 0 and 20, and a field of view of 50 between 40 and 60.
    Frames(4);
    CameraBrain& brain = world.System<CameraBrain>();
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_EQ(brain.activeVirtualCamera(), &region);
    EXPECT_NEAR(shown().x, 10.f, 1e-4f) << "smoothstep is half way at half time";
    EXPECT_NEAR(main->fieldOfView(), 50.f, 1e-4f);
    Frames(2);  // 1.5 s: eased, so past three quarters of the way
    // With the usual 3t² - 2t³ the eased value at 0.75 is 0.84375, so x is 16.875.
    EXPECT_NEAR(shown().x, 20.f * SmoothStep01(0.75f), 1e-3f);

    Frames(2);
    EXPECT_FALSE(brain.IsBlending());
    // Exact comparison is meant: a finished blend lands on the target itself, with no rounding
    // left over.
    EXPECT_EQ(shown(), glm::vec3(20, 10, 0));
    EXPECT_EQ(main->fieldOfView(), 60.f);

    world.clock().SetTimeScale(0.f);  // a paused game holds the blend
    region.gameObject().SetActive(false);
    play.gameObject().SetActive(true);
    Frames(3);
    // The switch is noticed while paused and a blend begins, but with no game time passing it
    // stays at its starting point, x = 20.
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_NEAR(shown().x, 20.f, 1e-4f);
    world.clock().SetTimeScale(1.f);
    Frames(8);
    EXPECT_EQ(shown(), glm::vec3(0, 10, 0));
}

TEST_F(CameraBrainTest, LiveCameraIsTheHighestPriorityThenTheLatestActivated) {
    VirtualCamera& a = MakeVirtual("a", {1, 0, 0});
    VirtualCamera& b = MakeVirtual("b", {2, 0, 0});
    CameraBrain& brain = world.System<CameraBrain>();
    // Both have the same priority and no frame has run, so activation order alone decides for b.
    EXPECT_EQ(brain.FindLiveCamera(), &b);

    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(brain.FindLiveCamera(), &a) << "re-activation makes it the latest";

    // Above the default priority, as c shows below: it is activated later but does not take over.
    b.SetPriority(11);
    EXPECT_EQ(brain.FindLiveCamera(), &b);
    VirtualCamera& c = MakeVirtual("c", {3, 0, 0});
    EXPECT_EQ(brain.FindLiveCamera(), &b) << "a later camera of lower priority waits";

    b.gameObject().SetActive(false);
    // With b inactive, a and c tie on priority and c was activated last. Destroying c then leaves
    // a as the only candidate.
    EXPECT_EQ(brain.FindLiveCamera(), &c);
    world.DestroyImmediate(c.gameObject());
    EXPECT_EQ(brain.FindLiveCamera(), &a);
}

TEST_F(CameraBrainTest, ASwitchMidBlendStartsFromWhereTheViewIs) {
    VirtualCamera& a = MakeVirtual("a", {0, 0, 0});
    VirtualCamera& b = MakeVirtual("b", {40, 0, 0}, 60.f, false);
    // Lets the view settle on a first. Otherwise b would be the first live camera and would cut
    // instead of blending.
    Frames(1);
    b.gameObject().SetActive(true);
    Frames(4);
    const float halfway = shown().x;
    ASSERT_NEAR(halfway, 20.f, 1e-3f);

    a.SetEnabled(false);
    a.SetEnabled(true);  // back to a, half way to b
    Frames(1);
    // One step is an eighth of the new blend, eased to about 0.043, so x falls from 20 to about
    // 19.1. Starting from b's own position would give a value near 38.
    EXPECT_GT(shown().x, halfway - 2.f) << "no jump back to b's start";
    EXPECT_LT(shown().x, halfway);
    // Together with the step above this is 2.25 s, more than the full blend.
    Frames(8);
    EXPECT_EQ(shown(), glm::vec3(0, 0, 0));
}

TEST_F(CameraBrainTest, ZeroBlendTimeCuts) {
    MakeVirtual("a", {0, 0, 0});
    VirtualCamera& b = MakeVirtual("b", {5, 0, 0}, 60.f, false);
    Frames(1);
    // Set before the switch, so the change to b finds a duration of zero.
    world.System<CameraBrain>().SetDefaultBlend(0.f);
    b.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(shown(), glm::vec3(5, 0, 0));
    EXPECT_FALSE(world.System<CameraBrain>().IsBlending());
    EXPECT_THROW(world.System<CameraBrain>().SetDefaultBlend(-1.f), std::invalid_argument);
}

TEST_F(CameraBrainTest, FollowAndLookAtReadTheirTargetsEveryFrame) {
    GameObject& worker = world.CreateObject("worker");
    VirtualCamera& follow = MakeVirtual("follow", {100, 100, 100});
    follow.SetFollow(worker.transform());
    follow.SetFollowOffset({0, 10, -10});
    follow.SetLookAt(worker.transform());
    Frames(1);
    EXPECT_EQ(shown(), glm::vec3(0, 10, -10));

    worker.transform().SetPosition({3, 0, 4});
    Frames(1);
    // The offset is added to the target's position: (3, 0, 4) + (0, 10, -10).
    EXPECT_EQ(shown(), glm::vec3(3, 10, -6));
    // The camera sits at the offset from its target, so looking at it means looking along the
    // negated offset, wherever the worker stands.
    const glm::vec3 expectedForward = glm::normalize(glm::vec3(0, -10, 10));
    const glm::vec3 forward = main->transform().forward();
    EXPECT_NEAR(glm::dot(forward, expectedForward), 1.f, 1e-5f);
    EXPECT_NEAR(main->transform().right().y, 0.f, 1e-5f) << "no roll";
    EXPECT_EQ(follow.transform().position(), glm::vec3(100, 100, 100))
        << "following never moves the virtual camera's own object";

    world.DestroyImmediate(worker);
    Frames(1);
    // Position falls back to the virtual camera's own transform at once. The live camera is the
    // same one, so there is no switch to blend.
    EXPECT_EQ(shown(), glm::vec3(100, 100, 100)) << "a missing target counts as none";
}

TEST_F(CameraBrainTest, WithoutVirtualCamerasTheMainCameraStandsOnItsOwn) {
    Frames(2);
    EXPECT_EQ(shown(), glm::vec3(0, 50, 0));

    VirtualCamera& only = MakeVirtual("only", {1, 2, 3});
    Frames(1);
    // Coming from no live camera is a cut, so one frame is enough.
    EXPECT_EQ(shown(), glm::vec3(1, 2, 3));
    only.gameObject().SetActive(false);
    main->transform().SetPosition({7, 7, 7});  // e.g. a script takes the camera over
    Frames(3);
    // With no live camera left the brain stops writing to the main camera, and a position set from
    // outside survives the steps.
    EXPECT_EQ(shown(), glm::vec3(7, 7, 7));
}

}  // namespace
}  // namespace hexisle
