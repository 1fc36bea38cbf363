// The main camera's maths: world, screen and viewport points agree with each other, with the
// render matrices and with the screen facility; the main-camera lookup; refused settings.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/camera.hpp"
#include "platform/core/log.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Checks the main camera's conversions between world, screen, viewport and rays against
// hand-computed points, against each other and against the render matrices. MakeCamera builds each
// camera in the fixture's world, whose Screen supplies the size in pixels, 1280 by 720 at the
// start. ExpectNear compares vectors by component, with a tolerance fitted to the unit, since
// pixels carry larger rounding errors than world units. Other tests cover the lookup of the main
// camera, which depends on tags and on the order of enabling, and lens settings that must throw.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraProjection : public ::testing::Test {
  protected:
    // The tag is set before the component is added, so the camera carries it from the moment it
    // exists. Cameras made one after another are also enabled in that order, which the Main lookup
    // test relies on.
    Camera& MakeCamera(const std::string& name, glm::vec3 position, glm::vec3 euler,
                       bool tagged = true) {
        GameObject& object = world.CreateObject(name);
        if (tagged)
            object.SetTag(Camera::kMainCameraTag);
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }

    World world;
};

TEST_F(CameraProjection, ScreenPointsHaveTheirOriginBottomLeftAndDepthInZ) {
    Camera& camera = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    const float depth = 10.f;
    // Half of the default 60 degree vertical field of view. At depth 10 the view reaches about
    // 5.77 up and 10.26 sideways, so the points below fall exactly on the screen's corners.
    const float halfHeight = depth * std::tan(glm::radians(30.f));
    const float halfWidth = halfHeight * 1280.f / 720.f;
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // z is the distance along the camera's forward axis, not the length of the line to the point:
    // a corner is further away than the centre, yet both have depth 10. In the fourth case half
    // the half-width adds 320 pixels to 640.
    const Case cases[] = {
        {{0, 0, depth}, {640, 360, depth}},
        {{halfWidth, halfHeight, depth}, {1280, 720, depth}},
        {{-halfWidth, -halfHeight, depth}, {0, 0, depth}},
        {{halfWidth * 0.5f, 0, depth}, {960, 360, depth}},  // camera's right is screen right
        {{0, 0, 3}, {640, 360, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f);
    }
}

TEST_F(CameraProjection, RoundTripsAndRaysAgreeForAPlacedCamera) {
    // A game-like camera: up and back, looking down at the island.
    Camera& camera = MakeCamera("cam", {3, 20, -15}, {50, 30, 0});
    const glm::vec3 points[] = {{0, 0, 0}, {4, 0, 2}, {-6, 1.5f, 8}, {10, -2, 10}};
    for (glm::vec3 point : points) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y << "," << point.z);
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        // The round trip needs points in front of the camera, so this also guards the choice of
        // points.
        EXPECT_GT(screen.z, 0.f);
        ExpectNear(camera.ScreenToWorldPoint(screen), point, 1e-3f);
        ExpectNear(camera.WorldToViewportPoint(point), camera.ScreenToViewportPoint(screen), 1e-5f);

        // The depth is dropped, because a ray covers all depths at that pixel.
        const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
        // Rays begin on the near plane, not at the camera's position.
        EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClipPlane(), 1e-4f);
        // Distance along the ray to the spot nearest the point. It relies on the unit length
        // checked above; if the ray misses the point, GetPoint lands beside it.
        const float along = glm::dot(point - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), point, 1e-3f);

        // The renderer's matrices put the point at the same place.
        const glm::vec4 clip =
            camera.projectionMatrix() * camera.worldToCameraMatrix() * glm::vec4(point, 1.f);
        // Dividing by w gives -1 to 1 across the view, which is then shifted and scaled to the
        // viewport's 0 to 1.
        const glm::vec2 viewport = (glm::vec2(clip) / clip.w + 1.f) * 0.5f;
        EXPECT_NEAR(viewport.x, camera.WorldToViewportPoint(point).x, 1e-4f);
        EXPECT_NEAR(viewport.y, camera.WorldToViewportPoint(point).y, 1e-4f);
        // For a perspective matrix w carries the view depth, so it must match the z of the screen
        // point.
        EXPECT_NEAR(clip.w, screen.z, 1e-3f);
    }
    const glm::vec3 behind = camera.transform().position() - camera.transform().forward() * 5.f;
    // The sign of z is how a caller recognises a point behind the camera.
    EXPECT_LT(camera.WorldToScreenPoint(behind).z, 0.f);
    // The camera's own position has depth 0, where a plain perspective divide would give infinity
    // or NaN.
    EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint(camera.transform().position()).x));
}

TEST_F(CameraProjection, AspectAndPixelsFollowTheScreen) {
    Camera& camera = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    Screen& screen = world.System<Screen>();
    EXPECT_EQ(screen.width(), 1280);
    EXPECT_EQ(screen.height(), 720);

    screen.SetSurfaceSize(800, 800);
    // The camera follows the new surface without being told: 800 / 800 is 1.
    EXPECT_FLOAT_EQ(camera.aspect(), 1.f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {400, 400, 5}, 1e-3f);

    // Dynamic resolution: points are measured in the game's resolution, not the surface's.
    screen.SetResolution(400, 400, true);
    EXPECT_EQ(screen.resolutionScale(), glm::vec2(0.5f));
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {200, 200, 5}, 1e-3f);
    // A set aspect overrides the screen's until ResetAspect, after which it is taken from the 400
    // by 400 resolution again.
    camera.SetAspect(2.f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1.f);

    LogCapture log;
    // One invalid side refuses the call: the width stays 400, and the bad dpi leaves the default
    // in place. Each gives one warning and no exception.
    screen.SetResolution(0, 300, false);
    screen.SetDpi(-1.f);
    EXPECT_EQ(screen.width(), 400);
    EXPECT_EQ(screen.dpi(), Screen::kDefaultDpi);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    screen.SetSurfaceSize(1024, 768);  // a new window forgets the game's resolution
    EXPECT_EQ(screen.width(), 1024);
    EXPECT_EQ(screen.resolutionScale(), glm::vec2(1.f));
}

TEST_F(CameraProjection, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(world), nullptr);
    Camera& untagged = MakeCamera("overlay", {}, {}, false);
    EXPECT_EQ(Camera::Main(world), nullptr);
    Camera& first = MakeCamera("first", {}, {});
    Camera& second = MakeCamera("second", {}, {});
    // The untagged camera is older but does not count, so the first tagged one wins.
    EXPECT_EQ(Camera::Main(world), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &second);
    first.SetEnabled(true);  // enabled again, it now comes after the second
    EXPECT_EQ(Camera::Main(world), &second);
    second.gameObject().SetActive(false);
    // With second inactive, first is found again even though it now stands later in the order.
    EXPECT_EQ(Camera::Main(world), &first);
    world.DestroyImmediate(first.gameObject());
    EXPECT_EQ(Camera::Main(world), nullptr);
    // The tag is read at lookup time, so a camera enabled long ago qualifies as soon as it is
    // tagged.
    untagged.gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(world), &untagged);
}

TEST_F(CameraProjection, RefusesImpossibleLenses) {
    Camera& camera = MakeCamera("cam", {}, {});
    // Both 0 and 180 are outside the allowed range, and a near plane equal to the far plane is
    // refused as well.
    EXPECT_THROW(camera.SetFieldOfView(0.f), std::invalid_argument);
    EXPECT_THROW(camera.SetFieldOfView(180.f), std::invalid_argument);
    EXPECT_THROW(camera.SetClipPlanes(0.f, 10.f), std::invalid_argument);
    EXPECT_THROW(camera.SetClipPlanes(5.f, 5.f), std::invalid_argument);
    EXPECT_THROW(camera.SetAspect(-1.f), std::invalid_argument);
    // The refused calls must leave the earlier values untouched, here the defaults.
    EXPECT_EQ(camera.fieldOfView(), 60.f);
    EXPECT_EQ(camera.nearClipPlane(), 0.3f);
}

}  // namespace
}  // namespace hexisle
