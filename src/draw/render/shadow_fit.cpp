// The fit: the view's corner rays cut by the ground and the casters' top, bounded in the sun's
// frame and snapped to whole texels so the shadows do not crawl while the camera moves.
#include "draw/render/shadow_fit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace hexisle {
namespace {

// Casters between the sun and the view's box still throw their shadow into it.
constexpr float kSunwardMargin = 40.f;
// Ground just past the far corners, where the cut-off arc bulges beyond them.
constexpr float kDepthMargin = 10.f;

glm::vec3 Unproject(const glm::mat4& inverse, glm::vec3 ndc) {
    const glm::vec4 p = inverse * glm::vec4(ndc, 1.f);
    return glm::vec3(p) / p.w;
}

// Where the ray meets height `y`, no farther than `farthest` from its start.
glm::vec3 Cut(glm::vec3 from, glm::vec3 direction, float y, float farthest) {
    float t = farthest;
    if (std::abs(direction.y) > 1e-6f) {
        const float hit = (y - from.y) / direction.y;
        if (hit >= 0.f)
            t = std::min(hit, farthest);
    }
    return from + direction * t;
}

}  // namespace

ShadowFit FitShadow(const glm::mat4& cameraViewProjection, glm::vec3 towardsSun,
                    const ShadowFitSettings& settings) {
    const glm::mat4 inverse = glm::inverse(cameraViewProjection);
    std::array<glm::vec3, 8> points;
    std::size_t n = 0;
    for (const float x : {-1.f, 1.f})
        for (const float y : {-1.f, 1.f}) {
            const glm::vec3 nearPoint = Unproject(inverse, {x, y, -1.f});
            const glm::vec3 direction = glm::normalize(Unproject(inverse, {x, y, 1.f}) - nearPoint);
            points[n++] = Cut(nearPoint, direction, settings.groundLevel, settings.farthest);
            points[n++] = Cut(nearPoint, direction, settings.groundLevel + settings.casterHeight,
                              settings.farthest);
        }

    const glm::vec3 up =
        std::abs(towardsSun.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
    // Looking from the sun at the world's origin keeps the frame's orientation fixed: only
    // its box moves, by whole texels.
    const glm::mat4 view = glm::lookAt(towardsSun, glm::vec3(0.f), up);

    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : points) {
        const glm::vec3 v = glm::vec3(view * glm::vec4(p, 1.f));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // A square box whose corner lands on a texel edge: a panning camera moves the box by
    // whole texels.
    // One texel more than the points need, so the snapped box still holds them all.
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    const float texel = extent / static_cast<float>(settings.mapSize - 1);
    const float side = texel * static_cast<float>(settings.mapSize);
    const glm::vec2 corner = glm::floor(glm::vec2(lo) / texel) * texel;

    // View space looks down -z: the nearest point to the sun has the largest z.
    const glm::mat4 projection = glm::ortho(corner.x, corner.x + side, corner.y, corner.y + side,
                                            -(hi.z + kSunwardMargin), -(lo.z - kDepthMargin));
    return {projection * view, texel};
}

}  // namespace hexisle
