// The sun and sky of the 3D pass, shared by its shaders (as uniforms) and the shadow fit.
#pragma once

#include <glm/glm.hpp>

#include "draw/render/gl_program.hpp"
#include "platform/core/color.hpp"

namespace hexisle::SceneLight {

// High and from the front left of the default camera, so shadows fall short and to the side.
inline const glm::vec3 kTowardsSun = glm::normalize(glm::vec3(0.45f, 0.8f, -0.35f));
// Linear colours.
inline constexpr glm::vec3 kSunColor{1.f, 0.93f, 0.80f};
inline constexpr glm::vec3 kSkyAmbient{0.60f, 0.74f, 0.92f};
inline constexpr glm::vec3 kGroundAmbient{0.40f, 0.34f, 0.26f};
// The sky from the horizon's haze up to the zenith; far land and sea fade into the haze.
inline constexpr glm::vec3 kHorizonHaze{0.62f, 0.80f, 0.92f};
inline constexpr glm::vec3 kZenith{0.16f, 0.44f, 0.82f};
inline constexpr Color kSea{0.05f, 0.34f, 0.60f, 1.f};

// Sets the uniforms uTowardsSun, uSunColor, uSkyAmbient, uGroundAmbient, uHaze, uZenith and
// uSea that `program` (in use) has.
inline void SetUniforms(const GlProgram& program) {
    program.SetVec3("uTowardsSun", kTowardsSun);
    program.SetVec3("uSunColor", kSunColor);
    program.SetVec3("uSkyAmbient", kSkyAmbient);
    program.SetVec3("uGroundAmbient", kGroundAmbient);
    program.SetVec3("uHaze", kHorizonHaze);
    program.SetVec3("uZenith", kZenith);
    program.SetVec3("uSea", glm::vec3(kSea));
}

}  // namespace hexisle::SceneLight
