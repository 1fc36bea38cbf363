// Tests that the steering's stick input walks the real worker along the wanted direction, from
// cameras turned every way.
#include "app/stick_steering.hpp"

#include <gtest/gtest.h>

#include "worker/fixture/worker_rig.hpp"

namespace hexisle {
namespace {

TEST(StickSteering, WalksTheWorkerTowardsTheDirectionWhateverTheCamera) {
    // The odd angles 37 and 251 matter: a swapped axis or sign can go unnoticed at some quarter
    // turns.
    for (const float yaw : {0.f, 37.f, 90.f, 180.f, 251.f}) {
        for (const glm::vec3 wanted : {glm::vec3(1.f, 0.f, 0.f), glm::vec3(0.f, 0.f, -1.f),
                                       glm::normalize(glm::vec3(-1.f, 0.f, 2.f))}) {
            fixture::WorkerRig rig;
            rig.AimCamera(yaw);
            const glm::vec3 start = rig.position();
            const glm::vec2 stick = StickTowards(wanted, &rig.camera->transform());
            EXPECT_NEAR(glm::length(stick), 1.f, 1e-4f);
            rig.joystick->Feed(stick);
            rig.Frames(20);
            glm::vec3 walked = rig.position() - start;
            // Only movement over the ground is compared, so a change in height cannot tilt the
            // direction.
            walked.y = 0.f;
            ASSERT_GT(glm::length(walked), 0.5f) << "yaw " << yaw;
            // A dot product of 0.999 between unit vectors allows about 2.6 degrees of deviation.
            EXPECT_GT(glm::dot(glm::normalize(walked), wanted), 0.999f) << "yaw " << yaw;
        }
    }
}

TEST(StickSteering, RestsForADirectionTooShortToFollow) {
    // Straight up has no part along the ground, so the stick stays at zero, and this answer must
    // come without a camera.
    EXPECT_EQ(StickTowards(glm::vec3(0.f, 5.f, 0.f), nullptr), glm::vec2(0.f));
}

}  // namespace
}  // namespace hexisle
