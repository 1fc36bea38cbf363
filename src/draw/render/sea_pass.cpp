// The sea's shaders: waves as a sum of three moving slopes, the shore from the mask.
#include "draw/render/sea_pass.hpp"

#include <string>

#include "draw/render/scene_light.hpp"
#include "draw/render/shadow_map.hpp"

namespace hexisle {
namespace {

// The corners at -1 and 1 are scaled by uReach and centred on the eye's x and z, so the plane
// follows the camera: with the eye at x 10 and a reach of 600 it spans -590 to 610. Waves and
// shore are looked up by world position, so they stay put while the plane slides.
constexpr const char* kSeaVertexShader = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uLevel;
uniform float uReach;
out vec3 vWorld;
void main() {
    vWorld = vec3(uEye.x + aCorner.x * uReach, uLevel, uEye.z + aCorner.y * uReach);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// The surface stays flat; the waves only tilt its normal. The mask value steers the rest: 0
// outside the mask's square means open sea with no shadow lookup, higher values lighten the water,
// and foam needs more than 0.4. Broken bands fade in from 0.45 to 0.6 and are gone by 0.78, where
// the steady rim begins. Six squarings raise the glint to the 64th power, so 0.9 drops to about
// 0.001 and only a tight highlight is left. Haze comes last so that it covers foam and glint too.
constexpr const char* kSeaFragmentShader = R"(
in vec3 vWorld;
uniform vec3 uEye;
uniform float uSeconds;
uniform vec4 uShoreRect;
uniform highp sampler2D uShore;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uHaze;
uniform vec3 uSea;
out vec4 fragColor;
const vec3 kShallow = vec3(0.20, 0.66, 0.72);
const vec3 kFoam = vec3(0.96, 0.98, 1.0);
const float kFogStart = 60.0;
const float kFogEnd = 260.0;
vec2 Train(vec2 p, vec2 direction, float frequency, float speed, float height) {
    return direction * (cos(dot(p, direction) * frequency + uSeconds * speed) * height);
}
void main() {
    vec2 p = vWorld.xz;
    vec2 slope = Train(p, vec2(0.8, 0.6), 0.9, 1.1, 0.16)
               + Train(p, vec2(-0.5, 0.866), 2.1, 1.7, 0.11);
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 toEye = normalize(uEye - vWorld);
    vec2 onMask = (p - uShoreRect.xy) * uShoreRect.z;
    bool onShore = uShoreRect.w > 0.5 && onMask.x > 0.0 && onMask.y > 0.0 && onMask.x < 1.0 &&
                   onMask.y < 1.0;
    float shore = onShore ? texture(uShore, onMask).r : 0.0;
    vec3 water = mix(uSea, kShallow, smoothstep(0.2, 0.85, shore));
    // Only what stands on the land throws shade on the water, so the open sea needs no lookup.
    float sun = shore > 0.0 ? SunVisibilityOneTap(vWorld) : 1.0;
    // Squared, so the slopes' small turns show as gentle bands of light.
    float diffuse = clamp(dot(n, uTowardsSun), 0.0, 1.0);
    diffuse *= diffuse;
    vec3 color = water * (uSkyAmbient * 0.6 + uSunColor * diffuse * 0.75 * mix(0.5, 1.0, sun));
    // Powers by products: a software rasteriser pays dearly for pow().
    float facing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float fresnel = facing * facing;
    fresnel *= fresnel;
    color = mix(color, uHaze, fresnel * 0.5);
    vec3 halfway = normalize(toEye + uTowardsSun);
    float glint = clamp(dot(n, halfway), 0.0, 1.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    color += uSunColor * (glint * 0.4 * sun);
    // A steady rim where the water meets the tiles, and broken bands rolling in further out.
    if (shore > 0.4) {
        float rim = smoothstep(0.78, 0.86, shore);
        float swell = 0.5 + 0.5 * sin(shore * 26.0 - uSeconds * 2.0 + (p.x + p.y) * 0.6);
        float bands = smoothstep(0.45, 0.6, shore) * (1.0 - smoothstep(0.7, 0.78, shore));
        float foam = clamp(rim + bands * smoothstep(0.55, 0.9, swell), 0.0, 1.0);
        color = mix(color, kFoam * mix(0.8, 1.0, sun), foam * 0.85);
    }
    float fog = smoothstep(kFogStart, kFogEnd, distance(vWorld, uEye));
    color = mix(color, uHaze, fog);
    fragColor = vec4(sqrt(clamp(color, 0.0, 1.0)), 1.0);
}
)";

}  // namespace

// The lookup source goes in front because GLSL needs SunVisibilityOneTap declared before main()
// calls it. The uniform locations are asked of program_, so it has to stay declared ahead of them
// in the class.
SeaPass::SeaPass()
    : program_("sea", kSeaVertexShader,
               (std::string(kShadowLookupGlsl) + kSeaFragmentShader).c_str()),
      viewProjection_(program_.Uniform("uViewProjection")),
      sunViewProjection_(program_.Uniform("uSunViewProjection")),
      shadowTexel_(program_.Uniform("uShadowTexel")),
      eye_(program_.Uniform("uEye")),
      level_(program_.Uniform("uLevel")),
      seconds_(program_.Uniform("uSeconds")),
      shoreRect_(program_.Uniform("uShoreRect")) {
    // glUniform calls write to the program in use, so this comes first. The values stay with the
    // program, which is why Draw() does not repeat them.
    program_.Use();
    glUniform1i(program_.Uniform("uShadowMap"), 1);
    glUniform1i(program_.Uniform("uShore"), 2);
    glUniform1f(program_.Uniform("uReach"), kReach);
    SceneLight::SetUniforms(program_);

    const float corners[] = {-1.f, -1.f, 1.f, -1.f, 1.f, 1.f, -1.f, -1.f, 1.f, 1.f, -1.f, 1.f};
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Records the buffer bound at this moment in the vertex array, so Draw() only has to bind the
    // array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

SeaPass::~SeaPass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// The shadow map and the shore mask must already be bound to their units. The depth and blend
// state set here is left as it is afterwards.
void SeaPass::Draw(const SeaFrame& frame, const ShoreRect& shore) {
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &frame.viewProjection[0][0]);
    glUniformMatrix4fv(sunViewProjection_, 1, GL_FALSE, &frame.sunViewProjection[0][0]);
    glUniform1f(shadowTexel_, frame.shadowTexel);
    glUniform3f(eye_, frame.eye.x, frame.eye.y, frame.eye.z);
    glUniform1f(level_, frame.level);
    glUniform1f(seconds_, frame.seconds);
    // The fourth value tells the shader whether to read the mask at all. An empty mask is not
    // redrawn and keeps its earlier corner and scale, so those alone would not show it.
    glUniform4f(shoreRect_, shore.corner.x, shore.corner.y, shore.inverseSide,
                shore.empty ? 0.f : 1.f);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Seen from above these triangles run clockwise, so culling back faces would drop the sea.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

}  // namespace hexisle
