// Shadow map storage, its depth-only pass and the shaders' lookup.
#include "draw/render/shadow_map.hpp"

#include <string>

#include "draw/render/gpu_shape.hpp"

namespace hexisle {
namespace {

// aModel and aPosition come from the instanced inputs that the constructor puts in front of this
// source.
constexpr const char* kDepthVertexShader = R"(
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

// Empty because the target has no colour; the rasteriser writes the depth by itself.
constexpr const char* kDepthFragmentShader = R"(
void main() {}
)";

// Depth slope bias in the pass, so lit faces do not shadow themselves.
constexpr float kSlopeBias = 2.f;
// In the smallest depth steps the buffer resolves; it still applies where a face looks straight at
// the sun and the slope term is zero.
constexpr float kConstantBias = 4.f;

}  // namespace

// Points outside the map count as lit. uShadowTexel is in texture coordinates, not world units, as
// it is added to a point in 0..1. The centre tap counts twice, hence the division by 6: with only
// the centre lit the result is 2/6.
const char* const kShadowLookupGlsl = R"(
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uSunViewProjection;
uniform float uShadowTexel;
vec3 SunMapPoint(vec3 world) {
    vec4 clip = uSunViewProjection * vec4(world, 1.0);
    return clip.xyz / clip.w * 0.5 + 0.5;
}
bool OutsideSunMap(vec3 p) {
    return p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0;
}
// For wide, flat surfaces where soft edges matter less than the cost.
float SunVisibilityOneTap(vec3 world) {
    vec3 p = SunMapPoint(world);
    return OutsideSunMap(p) ? 1.0 : texture(uShadowMap, p);
}
float SunVisibility(vec3 world) {
    vec3 p = SunMapPoint(world);
    if (OutsideSunMap(p))
        return 1.0;
    float d = uShadowTexel * 0.9;
    float sum = texture(uShadowMap, p) * 2.0;
    sum += texture(uShadowMap, vec3(p.x - d, p.y - d, p.z));
    sum += texture(uShadowMap, vec3(p.x + d, p.y - d, p.z));
    sum += texture(uShadowMap, vec3(p.x - d, p.y + d, p.z));
    sum += texture(uShadowMap, vec3(p.x + d, p.y + d, p.z));
    return sum / 6.0;
}
)";

ShadowMap::ShadowMap(int size)
    : target_(size,
              {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_DEPTH_ATTACHMENT}),
      program_("shadow depth", (std::string(kInstancedInputsGlsl) + kDepthVertexShader).c_str(),
               kDepthFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")) {}

void ShadowMap::Begin(const glm::mat4& sunViewProjection) {
    target_.Begin();
    // glClear obeys the depth mask, so with writes off the old depths would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Thin pieces (awnings, leaves) cast from both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &sunViewProjection[0][0]);
}

// Only the polygon offset and the target are undone; culling stays off and the depth test on, so
// later passes set their own.
void ShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    target_.End();
}

}  // namespace hexisle
