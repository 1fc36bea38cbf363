// The sun's shadow box: it holds all of the ground the camera sees, and its texels grow and
// shrink with the camera's distance, so shadows stay as sharp on screen near and far.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "draw/render/scene_light.hpp"
#include "draw/render/shadow_fit.hpp"

namespace hexisle {
namespace {

// The default camera's pitch, looking at the origin from `distance`.
glm::mat4 CameraAt(float distance) {
    const glm::vec3 eye = glm::vec3(0.f, 0.8f, -0.6f) * distance;
    return glm::perspective(glm::radians(60.f), 16.f / 9.f, 0.3f, 1000.f) *
           glm::lookAt(eye, glm::vec3(0.f), glm::vec3(0.f, 1.f, 0.f));
}

TEST(ShadowFit, HoldsTheSeenGroundWithTexelsScaledToTheDistance) {
    constexpr float kGround = 0.45f;
    float nearTexel = 0.f;
    for (const float distance : {12.f, 24.f, 48.f}) {
        SCOPED_TRACE(distance);
        const glm::mat4 camera = CameraAt(distance);
        const ShadowFitSettings settings{.groundLevel = kGround, .mapSize = 1024};
        const ShadowFit fit = FitShadow(camera, SceneLight::kTowardsSun, settings);
        // Points of the ground under a grid of screen positions, and a roof above each, as far
        // as the box reaches.
        const glm::mat4 inverse = glm::inverse(camera);
        for (float x = -1.f; x <= 1.f; x += 0.25f)
            for (float y = -1.f; y <= 1.f; y += 0.25f) {
                const glm::vec4 a = inverse * glm::vec4(x, y, -1.f, 1.f);
                const glm::vec4 b = inverse * glm::vec4(x, y, 1.f, 1.f);
                const glm::vec3 from = glm::vec3(a) / a.w;
                const glm::vec3 ray = glm::vec3(b) / b.w - from;
                const glm::vec3 ground = from + ray * ((kGround - from.y) / ray.y);
                if (glm::distance(ground, from) > settings.farthest)
                    continue;  // fogged over: the box leaves it out
                for (const glm::vec3 p : {ground, ground + glm::vec3(0.f, 3.f, 0.f)}) {
                    const glm::vec4 clip = fit.viewProjection * glm::vec4(p, 1.f);
                    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
                    EXPECT_LE(glm::abs(ndc.x), 1.f) << x << "," << y;
                    EXPECT_LE(glm::abs(ndc.y), 1.f) << x << "," << y;
                    EXPECT_LE(glm::abs(ndc.z), 1.f) << x << "," << y;
                }
            }
        if (nearTexel == 0.f)
            nearTexel = fit.texelSize;
        EXPECT_NEAR(fit.texelSize / nearTexel, distance / 12.f, 0.25f * distance / 12.f);
    }
}

}  // namespace
}  // namespace hexisle
