// Shaders and draw order of the 3D pass.
#include "draw/render/scene_renderer.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "draw/render/material_looks.hpp"
#include "draw/render/model_geometry.hpp"
#include "draw/render/scene_light.hpp"
#include "draw/render/shadow_fit.hpp"
#include "draw/render/shape_geometry.hpp"
#include "platform/camera/camera.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/render/sea_surface.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Draws a frame in a fixed order: sky, shadow map, shore mask, opaque batches, veils, sea,
// transparent batches. Render has the collector fill the draw list, and the shadow, scene and veil
// passes then walk the same batches, each picking its own by transparency and material look. GPU
// meshes are built when a batch first needs them and kept for later frames. DrawBatches sets
// uniforms on whichever program is in use, so the scene program is made current again after the
// veils and the sea.
constexpr const char* kSceneVertexShader = R"(
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vNormal = WorldNormal();
    vWorld = world.xyz;
    vColor = aColor * aVertexColor;
    gl_Position = uViewProjection * world;
}
)";

// Half-Lambert sun, dimmed in the shadow map's shade, over a sky-to-ground ambient keeps
// shadowed sides readable; distance fades into the haze. Colours are linear, so the output is
// encoded for the screen (see screen_encoding.hpp).
constexpr const char* kSceneFragmentShader = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform float uLit;
uniform float uEmission;
uniform float uReceivesShadow;
uniform float uNormalOffset;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uHaze;
out vec4 fragColor;
const float kFogStart = 60.0;
const float kFogEnd = 260.0;
void main() {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float wrap = dot(n, uTowardsSun) * 0.5 + 0.5;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) * 0.65;
    float sun = uReceivesShadow > 0.5 ? SunVisibility(vWorld + n * uNormalOffset) : 1.0;
    vec3 light = ambient + uSunColor * (wrap * wrap * 0.75 * mix(0.2, 1.0, sun));
    vec3 base = vColor.rgb;
    vec3 shaded = mix(base, base * light, uLit) + base * uEmission;
    float fog = smoothstep(kFogStart, kFogEnd, distance(vWorld, uCameraPosition));
    shaded = mix(shaded, uHaze, fog);
    fragColor = vec4(sqrt(clamp(shaded, 0.0, 1.0)), vColor.a);
}
)";

constexpr const char* kSceneProgramName = "scene";
// The cloud puffs' sphere, apart from the shapes' own variants.
constexpr int kPuffVariant = -1;
constexpr int kPuffSlices = 9;
constexpr int kPuffStacks = 5;
// Has to agree with the sampler index 1 that the constructor gives uShadowMap.
constexpr GLenum kShadowUnit = GL_TEXTURE1;
constexpr GLenum kShoreUnit = GL_TEXTURE2;
// Waves and drifting veils repeat after this long, so their phase keeps its precision.
constexpr double kAnimationPeriod = 3600.0;
// Lookups start this many shadow texels off the surface, against acne on slopes.
constexpr float kNormalOffsetTexels = 1.5f;

// The predicate accepts any surface, so the first enabled one is taken; null means there is no
// water to draw.
const SeaSurface* SeaOf(World& world) {
    if (const auto* seas = world.FindSystem<EnabledSet<SeaSurface>>())
        return seas->FindFirst([](const SeaSurface&) { return true; });
    return nullptr;
}

// True when a corner of the view looks at or above the water's far rim.
bool SeesHorizon(const glm::mat4& viewProjection, float level) {
    const glm::mat4 inverse = glm::inverse(viewProjection);
    for (const float x : {-1.f, 1.f})
        for (const float y : {-1.f, 1.f}) {
            // Depths -1 and 1 are the near and far planes in OpenGL's clip space. Dividing by w
            // gives world points, so the ray runs from the near plane to the far one.
            const glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.f, 1.f);
            const glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.f, 1.f);
            const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
            const glm::vec3 ray = glm::vec3(farPoint) / farPoint.w - from;
            // A level or rising ray looks at the sky; leaving here also keeps zero out of the
            // division below.
            if (ray.y >= 0.f)
                return true;
            // Where the ray meets the water, it lies beyond the sea plane's reach.
            const float t = (level - from.y) / ray.y;
            const glm::vec3 hit = from + ray * t;
            // Only the horizontal distance counts. The factor 0.9 brings the sky in before the
            // edge of the sea plane itself comes into view.
            if (glm::length(glm::vec2(hit.x - from.x, hit.z - from.z)) > SeaPass::kReach * 0.9f)
                return true;
        }
    return false;
}

}  // namespace

// The text put before each shader body supplies what that body uses without declaring, such as
// aModel, WorldNormal() and SunVisibility(). Uniform locations are looked up once here, which
// relies on program_ being declared, and so built, before them.
SceneRenderer::SceneRenderer()
    : program_(kSceneProgramName, (std::string(kInstancedInputsGlsl) + kSceneVertexShader).c_str(),
               (std::string(kShadowLookupGlsl) + kSceneFragmentShader).c_str()),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      lit_(program_.Uniform("uLit")),
      emission_(program_.Uniform("uEmission")),
      sunViewProjection_(program_.Uniform("uSunViewProjection")),
      shadowTexel_(program_.Uniform("uShadowTexel")),
      normalOffset_(program_.Uniform("uNormalOffset")),
      receivesShadow_(program_.Uniform("uReceivesShadow")) {
    program_.Use();
    // A sampler takes the bare unit number, so GL_TEXTURE1 becomes 1. glUniform calls act on the
    // program in use, hence Use() first.
    glUniform1i(program_.Uniform("uShadowMap"), 1);
    SceneLight::SetUniforms(program_);
}

void SceneRenderer::Render(World& world, glm::ivec2 pixels) {
    list_.Clear();
    drawCalls_ = 0;
    triangles_ = 0;
    Camera* camera = Camera::Main(world);
    glViewport(0, 0, pixels.x, pixels.y);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the identity matrix still lets the sky be drawn before the early return.
    const glm::mat4 viewProjection =
        camera ? camera->projectionMatrix() * camera->worldToCameraMatrix() : glm::mat4(1.f);
    const SeaSurface* sea = camera ? SeaOf(world) : nullptr;
    // Under a camera that sees no horizon the sea covers the whole picture.
    if (!sea || SeesHorizon(viewProjection, sea->level()))
        sky_.Draw(viewProjection);
    if (!camera)
        return;

    list_.SetFrustum(Frustum(viewProjection));
    collector_.Collect(world, list_);
    list_.SortFrontToBack(camera->transform().position());
    const float groundLevel = sea ? sea->level() : 0.f;
    const ShadowFit fit = FitShadow(viewProjection, SceneLight::kTowardsSun,
                                    {.groundLevel = groundLevel, .mapSize = shadow_.size()});
    // The remainder is taken in double before narrowing to float: a clock at 7250 s gives 50.
    const float seconds = static_cast<float>(std::fmod(world.clock().time(), kAnimationPeriod));

    DrawShadowCasters(fit.viewProjection);
    if (sea)
        shore_.Draw(list_.batches(), sea->level());
    // The shadow and shore passes may leave another viewport behind, so the picture's own is set
    // again.
    glViewport(0, 0, pixels.x, pixels.y);
    shadow_.BindTexture(kShadowUnit);
    shore_.BindTexture(kShoreUnit);

    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(sunViewProjection_, 1, GL_FALSE, &fit.viewProjection[0][0]);
    glUniform1f(shadowTexel_, 1.f / static_cast<float>(shadow_.size()));
    // The offset is a length in the world that follows the map's resolution: a texel of 0.04 gives
    // 0.04 * 1.5 = 0.06.
    glUniform1f(normalOffset_, fit.texelSize * kNormalOffsetTexels);
    const glm::vec3 eye = camera->transform().position();
    glUniform3f(cameraPosition_, eye.x, eye.y, eye.z);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The camera's +z-forward, +x-right frame mirrors the world, which flips the winding on
    // screen.
    const bool mirrored = glm::determinant(glm::mat3(camera->worldToCameraMatrix())) < 0.f;
    // The fragment shader turns normals by gl_FrontFacing, which follows this setting too: the
    // wrong winding would cull the visible faces and light two-sided pieces from behind.
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    glCullFace(GL_BACK);
    DrawBatches(false);
    DrawVeils(viewProjection, eye, seconds);
    // After the opaque batches, so the water under the tiles is never shaded.
    if (sea) {
        sea_.Draw({.viewProjection = viewProjection,
                   .sunViewProjection = fit.viewProjection,
                   .eye = eye,
                   .level = sea->level(),
                   .seconds = seconds,
                   .shadowTexel = 1.f / static_cast<float>(shadow_.size())},
                  shore_.rect());
        ++drawCalls_;
        // The sea is drawn with its own pass, and the transparent batches below need the scene
        // program's uniforms.
        program_.Use();
    }
    // Blending mixes with what is already in the picture, so these come after the opaque batches,
    // the veils and the sea.
    DrawBatches(true);
    // glClear obeys the depth mask: left off by a transparent batch, it would keep the next
    // frame's depth from being cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawShadowCasters(const glm::mat4& sunViewProjection) {
    shadow_.Begin(sunViewProjection);
    for (const auto& [key, instances] : list_.batches()) {
        // Transparent batches cast no shadow whatever their material; of the opaque ones, the
        // unlit and veil looks are left out.
        if (instances.empty() || key.transparent || !LookOf(key.material).castsShadow)
            continue;
        Draw(key, instances);
    }
    shadow_.End();
}

void SceneRenderer::DrawBatches(bool transparent) {
    for (const auto& [key, instances] : list_.batches()) {
        if (instances.empty() || key.transparent != transparent)
            continue;
        const MaterialLook look = LookOf(key.material);
        // Veils are skipped in both the opaque and the transparent call, since DrawVeils draws
        // them with another program.
        if (look.veil)
            continue;
        glUniform1f(lit_, look.lit ? 1.f : 0.f);
        glUniform1f(emission_, look.emission);
        glUniform1f(receivesShadow_, look.lit ? 1.f : 0.f);
        // A quad has no thickness, so culling would make it vanish from behind; the shader turns
        // its normal towards the viewer instead.
        if (look.twoSided || key.shape == MeshShape::Quad)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        if (key.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent pieces are still tested against the depth of opaque ones, but do not
            // write their own, so one cannot hide another drawn later.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        Draw(key, instances);
    }
}

void SceneRenderer::DrawVeils(const glm::mat4& viewProjection, glm::vec3 eye, float seconds) {
    bool inUse = false;
    // Veils are drawn as solid surfaces that write depth, whatever their key's transparency. The
    // state is set anew because the last opaque batch may have left culling off.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    for (const auto& [key, instances] : list_.batches()) {
        if (instances.empty() || !LookOf(key.material).veil)
            continue;
        // The exchange returns false just once, so the veil program is set up for the first batch
        // that needs it, and a frame without veils switches no program.
        if (!std::exchange(inUse, true))
            veil_.Use(viewProjection, eye, seconds);
        Draw(key, instances);
    }
    if (inUse)
        program_.Use();
}

void SceneRenderer::Draw(const BatchKey& key, std::span<const ShapeInstance> instances) {
    GpuShape& shape = ShapeFor(key);
    shape.Draw(instances);
    ++drawCalls_;
    // Shadow casters pass through here twice a frame: 3 instances of a 100-triangle shape add 300
    // in the shadow pass and 300 in the scene, 600 in all.
    triangles_ += shape.triangleCount() * instances.size();
}

GpuShape& SceneRenderer::ShapeFor(const BatchKey& key) {
    if (key.shape == MeshShape::Model && key.model) {
        // The lookup inserts an empty pointer for a new model, which is then filled. The returned
        // reference stays good as the map grows, because the shape lives behind the pointer.
        auto& baked = models_[key.model];
        if (!baked)
            baked = std::make_unique<GpuShape>(MakeModelGeometry(*key.model));
        return *baked;
    }
    // Veils are soft anyway: few facets keep their many overlapping edges cheap to fill.
    if (key.shape == MeshShape::Sphere && LookOf(key.material).veil) {
        // Puffs share the map with the ordinary shapes; the variant -1 keeps them from replacing
        // the finer sphere that other materials use.
        auto& puff = shapes_[{key.shape, kPuffVariant}];
        if (!puff)
            puff = std::make_unique<GpuShape>(MakeSphereGeometry(kPuffSlices, kPuffStacks));
        return *puff;
    }
    // A Model key that carries no model also ends up here and is drawn as a box.
    auto& slot = shapes_[{key.shape, key.variant}];
    if (!slot)
        slot = std::make_unique<GpuShape>(MakeUnitGeometry(key.shape, key.variant));
    return *slot;
}

}  // namespace hexisle
