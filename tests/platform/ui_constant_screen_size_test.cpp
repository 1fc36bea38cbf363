// ConstantScreenSize: an upright canvas keeps its height on screen at any distance and under a
// camera that looks down at it, and grows only so far when seen nearly edge-on.
#include <gtest/gtest.h>

#include "platform/camera/camera.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/constant_screen_size.hpp"

namespace hexisle {
namespace {

constexpr float kPixelsPerUnit = 20.f;

// Pixels that one local unit of `canvas` along its own up spans on screen, measured over a
// small part of it as its text is small.
float DrawnHeight(const Camera& camera, const Transform& canvas) {
    constexpr float kPart = 0.01f;
    const glm::vec3 up = canvas.up() * canvas.lossyScale().y * kPart;
    return glm::length(glm::vec2(camera.WorldToScreenPoint(canvas.position() + up) -
                                 camera.WorldToScreenPoint(canvas.position()))) /
           kPart;
}

TEST(ConstantScreenSize, AnUprightCanvasKeepsItsHeightUnderATiltedCamera) {
    const struct {
        float pitchDegrees;
        float distance;
    } cases[] = {{0.f, 10.f}, {50.f, 10.f}, {50.f, 30.f}, {70.f, 16.f}};
    for (const auto& [pitch, distance] : cases) {
        SCOPED_TRACE(testing::Message() << pitch << " degrees at " << distance);
        World world;
        GameObject& eye = world.CreateObject("Eye");
        eye.SetTag(Camera::kMainCameraTag);
        // Up and back from the canvas at the origin, looking down at it.
        const float radians = glm::radians(pitch);
        eye.transform().SetPosition(distance *
                                    glm::vec3(0.f, std::sin(radians), -std::cos(radians)));
        eye.transform().SetEulerAngles({pitch, 0.f, 0.f});
        const Camera& camera = eye.AddComponent<Camera>();
        GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<ConstantScreenSize>().pixelsPerUnit = kPixelsPerUnit;
        world.Step(0.02f);
        EXPECT_NEAR(DrawnHeight(camera, canvas.transform()), kPixelsPerUnit, 0.2f);
    }
}

TEST(ConstantScreenSize, ACanvasSeenEdgeOnGrowsOnlySoFar) {
    World world;
    GameObject& eye = world.CreateObject("Eye");
    eye.SetTag(Camera::kMainCameraTag);
    eye.transform().SetPosition({0.f, 10.f, 0.f});
    eye.transform().SetEulerAngles({90.f, 0.f, 0.f});  // straight down along the canvas's up
    eye.AddComponent<Camera>();
    GameObject& canvas = world.CreateObject("Canvas");
    auto& fit = canvas.AddComponent<ConstantScreenSize>();
    fit.pixelsPerUnit = kPixelsPerUnit;
    world.Step(0.02f);
    const float edgeOn = canvas.transform().localScale().y;
    canvas.transform().SetEulerAngles({-90.f, 0.f, 0.f});  // now facing the camera
    fit.Fit();
    const float faceOn = canvas.transform().localScale().y;
    EXPECT_GT(faceOn, 0.f);
    EXPECT_NEAR(edgeOn, faceOn * ConstantScreenSize::kMostGrowth, faceOn * 0.05f);
}

}  // namespace
}  // namespace hexisle
