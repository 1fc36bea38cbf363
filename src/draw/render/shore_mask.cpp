// The shore mask: each tile in the water as a hex with a fading skirt, the nearest tile winning.
#include "draw/render/shore_mask.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "draw/render/shape_geometry.hpp"

namespace hexisle {
namespace {

constexpr const char* kMaskVertexShader = R"(
uniform vec3 uRect;
out float vNearness;
void main() {
    vec2 world = (aModel * vec4(aPosition, 1.0)).xz;
    vNearness = aVertexColor.r;
    gl_Position = vec4((world - uRect.xy) * uRect.z * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kMaskFragmentShader = R"(
in float vNearness;
out vec4 fragColor;
void main() {
    fragColor = vec4(vNearness, 0.0, 0.0, 1.0);
}
)";

// The skirt reaches this many tile radii from a tile's centre.
constexpr float kSkirtReach = 2.2f;
// Room around the outermost tiles for their skirts.
constexpr float kMargin = kSkirtReach + 0.5f;
constexpr float kPi = 3.14159265f;

// Corners on the unit circle, one along +z as the tiles have them; nearness 1 inside the
// hex, falling linearly to 0 at the skirt's rim.
ShapeGeometry MakeShoreRingGeometry() {
    ShapeGeometry ring;
    const glm::vec3 up{0.f, 1.f, 0.f};
    ring.vertices.push_back({glm::vec3(0.f), up, glm::vec4(1.f)});
    for (int i = 0; i < 6; ++i) {
        const float angle = kPi / 3.f * static_cast<float>(i);
        const glm::vec3 corner{std::sin(angle), 0.f, std::cos(angle)};
        ring.vertices.push_back({corner, up, glm::vec4(1.f)});
        ring.vertices.push_back({corner * kSkirtReach, up, glm::vec4(0.f, 0.f, 0.f, 1.f)});
    }
    for (std::uint32_t i = 0; i < 6; ++i) {
        const std::uint32_t inner = 1 + 2 * i;
        const std::uint32_t outer = inner + 1;
        const std::uint32_t nextInner = 1 + 2 * ((i + 1) % 6);
        const std::uint32_t nextOuter = nextInner + 1;
        ring.indices.insert(ring.indices.end(), {0, inner, nextInner, inner, outer, nextOuter,
                                                 inner, nextOuter, nextInner});
    }
    return ring;
}

// A unit prism spans one unit of height around its centre.
bool StandsInWater(const glm::mat4& model, float level) {
    const glm::vec3 up(model[1]);
    if (up.y <= 0.f || std::abs(up.x) + std::abs(up.z) > 0.1f * up.y)
        return false;
    const float centre = model[3].y;
    return centre - 0.5f * up.y <= level && centre + 0.5f * up.y >= level;
}

}  // namespace

ShoreMask::ShoreMask()
    : program_("shore mask", (std::string(kInstancedInputsGlsl) + kMaskVertexShader).c_str(),
               kMaskFragmentShader),
      rectUniform_(program_.Uniform("uRect")),
      ring_(MakeShoreRingGeometry()),
      target_(kSize, {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0}) {}

void ShoreMask::Draw(const std::map<BatchKey, std::vector<ShapeInstance>>& batches, float level) {
    tiles_.clear();
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    float widest = 0.f;
    for (const auto& [key, instances] : batches) {
        if (key.shape != MeshShape::HexPrism || key.transparent)
            continue;
        for (const ShapeInstance& instance : instances) {
            if (!StandsInWater(instance.model, level))
                continue;
            glm::mat4 flat = instance.model;
            flat[1] = glm::vec4(0.f, 1.f, 0.f, 0.f);
            tiles_.push_back({flat, instance.color});
            const glm::vec2 at{flat[3].x, flat[3].z};
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
            widest = std::max(widest, glm::length(glm::vec3(flat[0])));
        }
    }
    rect_.empty = tiles_.empty();
    if (rect_.empty)
        return;
    const float side = std::max(hi.x - lo.x, hi.y - lo.y) + 2.f * kMargin * widest;
    rect_.corner = 0.5f * (lo + hi) - 0.5f * side;
    rect_.inverseSide = 1.f / side;

    target_.Begin();
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
    program_.Use();
    glUniform3f(rectUniform_, rect_.corner.x, rect_.corner.y, rect_.inverseSide);
    ring_.Draw(tiles_);
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    target_.End();
}

}  // namespace hexisle
