// Where the sun's shadow map looks: an orthographic box around what the camera sees of the
// ground, so its texels stay about the same size on screen at every camera distance.
#pragma once

#include <glm/glm.hpp>

namespace hexisle {

struct ShadowFit {
    glm::mat4 viewProjection{1.f};  // world to the map's clip space
    float texelSize = 0.f;          // world units one map texel covers
};

struct ShadowFitSettings {
    float groundLevel = 0.f;
    // Casters stand up to this far above the ground (buildings, jumping tiles).
    float casterHeight = 5.f;
    // The camera's view is cut off this far away: past it the fog hides shadows anyway.
    float farthest = 90.f;
    int mapSize = 2048;
};

// `cameraViewProjection` as the scene is drawn with it (clip z in -1..1).
[[nodiscard]] ShadowFit FitShadow(const glm::mat4& cameraViewProjection, glm::vec3 towardsSun,
                                  const ShadowFitSettings& settings);

}  // namespace hexisle
