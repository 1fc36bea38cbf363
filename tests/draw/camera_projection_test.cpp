// The painter's once-a-frame projection agrees with the camera's own conversion.
#include <gtest/gtest.h>

#include "draw/interface/camera_projection.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

TEST(CameraProjection, MatchesTheCamerasWorldToScreenPoint) {
    World world;
    GameObject& eye = world.CreateObject("Eye");
    // An eye off every axis with a slanted view makes a swapped or dropped coordinate show up in
    // the results.
    eye.transform().SetPosition({3.f, 8.f, -7.f});
    eye.transform().LookAt({0.f, 0.f, 2.f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(45.f);
    // Built after the camera's pose and field of view are set, so both sides of the comparison
    // work from the same values.
    const CameraProjection projection(camera);
    for (const glm::vec3 point :
         {glm::vec3(0.f), glm::vec3(4.f, 1.f, 3.f), glm::vec3(-6.f, 0.f, 9.f)}) {
        const glm::vec3 expected = camera.WorldToScreenPoint(point);
        const glm::vec3 got = projection.ToScreen(point);
        // Across and up are compared in pixels, to a twentieth of one; depth gets a tighter bound.
        EXPECT_NEAR(got.x, expected.x, 0.05f);
        EXPECT_NEAR(got.y, expected.y, 0.05f);
        EXPECT_NEAR(got.z, expected.z, 1e-3f);
        EXPECT_TRUE(projection.InFront(got));
    }
    // The eye is at z -7 looking towards z 2, so a point at z -20 lies 13 units behind it.
    EXPECT_FALSE(projection.InFront(projection.ToScreen({3.f, 8.f, -20.f})));
    // One unit at depth d spans height / (2 d tan(fov / 2)) pixels.
    EXPECT_NEAR(projection.PixelsPerUnitAt(10.f), 720.f / (20.f * std::tan(glm::radians(22.5f))),
                1e-3f);
}

}  // namespace
}  // namespace hexisle
