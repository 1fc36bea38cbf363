// Shaders and draw order of the 3D pass.
#include "draw/render/scene_renderer.hpp"

#include "draw/render/material_looks.hpp"
#include "draw/render/model_geometry.hpp"
#include "draw/render/screen_encoding.hpp"
#include "platform/camera/camera.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

constexpr const char* kSceneVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aVertexColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // The cofactor matrix keeps normals upright under non-uniform scale; length is renormalised.
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal;
    vWorld = world.xyz;
    vColor = aColor * aVertexColor;
    gl_Position = uViewProjection * world;
}
)";

// Half-Lambert sun over a sky-to-ground ambient keeps shadowed sides readable; distance fades
// into the sea colour. Colours are linear, so the output is encoded for the screen (see
// screen_encoding.hpp).
constexpr const char* kSceneFragmentShader = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform float uLit;
uniform float uEmission;
out vec4 fragColor;
const vec3 kTowardsSun = normalize(vec3(0.45, 0.8, -0.35));
const vec3 kSunColor = vec3(1.0, 0.95, 0.85);
const vec3 kSkyColor = vec3(0.62, 0.72, 0.85);
const vec3 kGroundColor = vec3(0.32, 0.28, 0.24);
const vec3 kFogColor = vec3(0.05, 0.25, 0.42);
const float kFogStart = 60.0;
const float kFogEnd = 220.0;
void main() {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float wrap = dot(n, kTowardsSun) * 0.5 + 0.5;
    vec3 ambient = mix(kGroundColor, kSkyColor, n.y * 0.5 + 0.5) * 0.55;
    vec3 light = ambient + kSunColor * wrap * wrap * 0.85;
    vec3 base = vColor.rgb;
    vec3 shaded = mix(base, base * light, uLit) + base * uEmission;
    float fog = smoothstep(kFogStart, kFogEnd, distance(vWorld, uCameraPosition));
    shaded = mix(shaded, kFogColor, fog);
    fragColor = vec4(sqrt(clamp(shaded, 0.0, 1.0)), vColor.a);
}
)";

constexpr const char* kSceneProgramName = "scene";

}  // namespace

SceneRenderer::SceneRenderer()
    : program_(kSceneProgramName, kSceneVertexShader, kSceneFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      lit_(program_.Uniform("uLit")),
      emission_(program_.Uniform("uEmission")) {}

void SceneRenderer::Render(World& world, glm::ivec2 pixels) {
    glViewport(0, 0, pixels.x, pixels.y);
    const glm::vec3 sea = EncodeForScreen(kSeaColor);
    glClearColor(sea.x, sea.y, sea.z, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    list_.Clear();
    drawCalls_ = 0;
    Camera* camera = Camera::Main(world);
    if (!camera)
        return;

    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    list_.SetFrustum(Frustum(viewProjection));
    collector_.Collect(world, list_);

    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    const glm::vec3 eye = camera->transform().position();
    glUniform3f(cameraPosition_, eye.x, eye.y, eye.z);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The camera's +z-forward, +x-right frame mirrors the world, which flips the winding on
    // screen.
    const bool mirrored = glm::determinant(glm::mat3(camera->worldToCameraMatrix())) < 0.f;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    glCullFace(GL_BACK);

    for (const auto& [key, instances] : list_.batches()) {
        if (instances.empty())
            continue;
        const MaterialLook look = LookOf(key.material);
        glUniform1f(lit_, look.lit ? 1.f : 0.f);
        glUniform1f(emission_, look.emission);
        if (look.twoSided || key.shape == MeshShape::Quad)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        if (key.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        ShapeFor(key).Draw(instances);
        ++drawCalls_;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

GpuShape& SceneRenderer::ShapeFor(const BatchKey& key) {
    if (key.shape == MeshShape::Model && key.model) {
        auto& baked = models_[key.model];
        if (!baked)
            baked = std::make_unique<GpuShape>(MakeModelGeometry(*key.model));
        return *baked;
    }
    auto& slot = shapes_[{key.shape, key.variant}];
    if (!slot)
        slot = std::make_unique<GpuShape>(MakeUnitGeometry(key.shape, key.variant));
    return *slot;
}

}  // namespace hexisle
