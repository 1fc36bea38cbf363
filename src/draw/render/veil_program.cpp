// A pale, slowly drifting cloud; the sea shows through where a puff thins out at its rim.
#include "draw/render/veil_program.hpp"

#include <string>

#include "draw/render/gpu_shape.hpp"
#include "draw/render/scene_light.hpp"

namespace hexisle {
namespace {

// Shades cloud shapes at their vertices and lets the fragment stage pass the blended colour on.
// The vertex text relies on the shared instanced inputs put before it for aModel, aPosition,
// aColor and WorldNormal. The constructor sends the scene light once; Use selects the program and
// sends camera, eye and time, so it comes before the draw calls. In the shader puff stays within 0
// to 1, and the share of sea runs from 0.15 on a full, upward face to 0.7 on a thin, sideways one.
constexpr const char* kVeilVertexShader = R"(
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uSeconds;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uHaze;
uniform vec3 uSea;
out vec3 vColor;
const vec3 kVeilColor = vec3(0.86, 0.90, 0.96);
const float kFogStart = 60.0;
const float kFogEnd = 260.0;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 n = normalize(WorldNormal());
    float drift = uSeconds * 0.15;
    float puff = sin(world.x * 0.8 + drift) * sin(world.z * 0.65 - drift * 0.7);
    puff = 0.5 + 0.25 * puff + 0.25 * sin((world.x - world.z) * 0.3 + drift * 0.4);
    float wrap = dot(n, uTowardsSun) * 0.5 + 0.5;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) * 0.65
               + uSunColor * (wrap * wrap * 0.75);
    float grey = dot(aColor.rgb, vec3(0.3, 0.59, 0.11));
    vec3 cloud = mix(vec3(grey), kVeilColor, 0.8) * (0.88 + 0.18 * puff);
    cloud *= mix(light, vec3(1.0), 0.3);
    vec3 sea = uSea * (uSkyAmbient * 0.6 + uSunColor * 0.45);
    float through = 0.15 + 0.45 * (1.0 - clamp(n.y, 0.0, 1.0)) + 0.1 * (1.0 - puff);
    vec3 color = mix(cloud, sea, through);
    float fog = smoothstep(kFogStart, kFogEnd, distance(world.xyz, uEye));
    vColor = sqrt(clamp(mix(color, uHaze, fog), 0.0, 1.0));
    gl_Position = uViewProjection * world;
}
)";

// Alpha is 1 because the sea is already mixed into the colour, so veils need neither blending nor
// sorting.
constexpr const char* kVeilFragmentShader = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
}
)";

}  // namespace

// The joined source text lives only until the program's constructor returns. program_ is declared
// before the locations, so it exists when they are looked up.
VeilProgram::VeilProgram()
    : program_("veil", (std::string(kInstancedInputsGlsl) + kVeilVertexShader).c_str(),
               kVeilFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      eye_(program_.Uniform("uEye")),
      seconds_(program_.Uniform("uSeconds")) {
    program_.Use();
    SceneLight::SetUniforms(program_);
}

// Drift is 0.15 times seconds: after 10 seconds the first wave has moved by 1.5 radians.
void VeilProgram::Use(const glm::mat4& viewProjection, glm::vec3 eye, float seconds) const {
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3f(eye_, eye.x, eye.y, eye.z);
    glUniform1f(seconds_, seconds);
}

}  // namespace hexisle
