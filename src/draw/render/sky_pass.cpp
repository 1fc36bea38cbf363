// One triangle over the screen; each pixel's view ray picks its sky colour.
#include "draw/render/sky_pass.hpp"

#include "draw/render/scene_light.hpp"

namespace hexisle {
namespace {

// Paints the sky behind the scene from nothing but a camera matrix. The constructor sends the
// light uniforms once and Draw sends the inverted matrix on each call. Vertex numbers 0, 1 and 2
// become the corners (-1,-1), (3,-1) and (-1,3), which cover the target without a vertex buffer.
// The fragment stage unprojects its pixel at the near and far planes, and the height of the ray
// between them picks the colour.
constexpr const char* kSkyVertexShader = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

// The square root hurries the blend near the horizon: at ray.y 0.25 the sky is already halfway to
// the zenith colour. Below it, the sea colour is full from ray.y -1/6 down.
constexpr const char* kSkyFragmentShader = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uHaze;
uniform vec3 uZenith;
uniform vec3 uSea;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 sky = mix(uHaze, uZenith, sqrt(clamp(ray.y, 0.0, 1.0)));
    vec3 sea = mix(uHaze, uSea, clamp(-ray.y * 6.0, 0.0, 1.0));
    vec3 color = ray.y >= 0.0 ? sky : sea;
    fragColor = vec4(sqrt(clamp(color, 0.0, 1.0)), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass()
    : program_("sky", kSkyVertexShader, kSkyFragmentShader),
      inverseViewProjection_(program_.Uniform("uInverseViewProjection")) {
    // Core profiles draw nothing without a vertex array bound, even one with no attributes.
    glGenVertexArrays(1, &vertexArray_);
    program_.Use();
    SceneLight::SetUniforms(program_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void SkyPass::Draw(const glm::mat4& viewProjection) {
    const glm::mat4 inverse = glm::inverse(viewProjection);
    program_.Use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, &inverse[0][0]);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // A depth clear obeys this mask, so it goes back on. The depth test, blending and culling stay
    // off for the next pass to set.
    glDepthMask(GL_TRUE);
}

}  // namespace hexisle
