// Builds the unit meshes of the built-in shapes.
#include "draw/render/shape_geometry.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace hexisle {
namespace {

// Appends a flat polygon given counter-clockwise from its outside, as a fan.
void AddFlatPolygon(ShapeGeometry& geometry, const std::vector<glm::vec3>& corners,
                    float shade = 1.f) {
    const glm::vec3 normal =
        glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const glm::vec3& corner : corners)
        geometry.vertices.push_back({corner, normal, glm::vec4(glm::vec3(shade), 1.f)});
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        geometry.indices.insert(geometry.indices.end(), {first, first + i, first + i + 1});
}

// A smooth band of rings: `rings[r][s]` with outward normals `normals[r][s]`; the seam repeats.
void AddSmoothRings(ShapeGeometry& geometry, const std::vector<std::vector<glm::vec3>>& rings,
                    const std::vector<std::vector<glm::vec3>>& normals) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    const auto perRing = static_cast<std::uint32_t>(rings.front().size());
    for (std::size_t r = 0; r < rings.size(); ++r)
        for (std::size_t s = 0; s < perRing; ++s)
            geometry.vertices.push_back({rings[r][s], normals[r][s]});
    // A pole is a ring shrunk to a point: of each quad touching it, one triangle has area.
    const auto isPole = [&rings](std::size_t r) {
        return glm::distance(rings[r][0], rings[r][1]) < 1e-5f;
    };
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        const bool lowerPole = isPole(r);
        const bool upperPole = isPole(r + 1);
        for (std::uint32_t s = 0; s + 1 < perRing; ++s) {
            // Rings run bottom to top and slices counter-clockwise seen from above.
            const std::uint32_t a = first + r * perRing + s;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + perRing;
            const std::uint32_t d = c + 1;
            if (!lowerPole)
                geometry.indices.insert(geometry.indices.end(), {a, c, b});
            if (!upperPole)
                geometry.indices.insert(geometry.indices.end(), {b, c, d});
        }
    }
}

// Direction on the x-z circle for slice `s` of `slices`, turning from +z towards +x so that
// seen from above (+y) the turn is clockwise; the ring builders reverse it where needed.
glm::vec2 CircleDirection(int s, int slices) {
    const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(slices);
    return {-std::sin(angle), std::cos(angle)};
}

// A ring of a surface of revolution: radius `r` at height `y`, normal tilted by `normalY`.
void AddRing(std::vector<std::vector<glm::vec3>>& rings,
             std::vector<std::vector<glm::vec3>>& normals, int slices, float r, float y,
             float normalRadial, float normalY) {
    std::vector<glm::vec3> ring;
    std::vector<glm::vec3> ringNormals;
    for (int s = 0; s <= slices; ++s) {
        const glm::vec2 dir = CircleDirection(s, slices);
        ring.emplace_back(dir.x * r, y, dir.y * r);
        ringNormals.push_back(
            glm::normalize(glm::vec3(dir.x * normalRadial, normalY, dir.y * normalRadial)));
    }
    rings.push_back(std::move(ring));
    normals.push_back(std::move(ringNormals));
}

void AddDisc(ShapeGeometry& geometry, int slices, float y, bool facingUp) {
    std::vector<glm::vec3> corners;
    for (int s = 0; s < slices; ++s) {
        const glm::vec2 dir = CircleDirection(facingUp ? slices - s : s, slices);
        corners.emplace_back(dir.x, y, dir.y);
    }
    AddFlatPolygon(geometry, corners);
}

}  // namespace

ShapeGeometry MakeHexPrismGeometry() {
    // The bevel: the flat top ends this far in, and the edge drops this far down to the sides.
    constexpr float kTopInset = 0.9f;
    constexpr float kBevelDrop = 0.1f;
    constexpr float kBevelShade = 0.88f;
    constexpr float kSideShade = 0.62f;
    ShapeGeometry geometry;
    std::vector<glm::vec3> top;
    std::vector<glm::vec3> rim;
    std::vector<glm::vec3> bottom;
    // Corner i at 60° steps from +z towards +x: counter-clockwise seen from above.
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(60.f * static_cast<float>(i));
        const glm::vec2 corner{std::sin(angle), std::cos(angle)};
        top.emplace_back(corner.x * kTopInset, 0.5f, corner.y * kTopInset);
        rim.emplace_back(corner.x, 0.5f - kBevelDrop, corner.y);
        bottom.emplace_back(corner.x, -0.5f, corner.y);
    }
    AddFlatPolygon(geometry, top);
    AddFlatPolygon(geometry, std::vector<glm::vec3>(bottom.rbegin(), bottom.rend()), kSideShade);
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        AddFlatPolygon(geometry, {rim[i], rim[j], top[j], top[i]}, kBevelShade);
        AddFlatPolygon(geometry, {bottom[i], bottom[j], rim[j], rim[i]}, kSideShade);
    }
    return geometry;
}

ShapeGeometry MakeBoxGeometry() {
    ShapeGeometry geometry;
    const float h = 0.5f;
    const glm::vec3 c[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                            {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    AddFlatPolygon(geometry, {c[0], c[3], c[2], c[1]});  // -z
    AddFlatPolygon(geometry, {c[4], c[5], c[6], c[7]});  // +z
    AddFlatPolygon(geometry, {c[0], c[4], c[7], c[3]});  // -x
    AddFlatPolygon(geometry, {c[1], c[2], c[6], c[5]});  // +x
    AddFlatPolygon(geometry, {c[3], c[7], c[6], c[2]});  // +y
    AddFlatPolygon(geometry, {c[0], c[1], c[5], c[4]});  // -y
    return geometry;
}

ShapeGeometry MakeSphereGeometry(int slices, int stacks) {
    ShapeGeometry geometry;
    std::vector<std::vector<glm::vec3>> rings;
    std::vector<std::vector<glm::vec3>> normals;
    for (int k = 0; k <= stacks; ++k) {
        const float polar = glm::pi<float>() * (1.f - static_cast<float>(k) / stacks);
        const float r = std::sin(polar);
        const float y = std::cos(polar);
        AddRing(rings, normals, slices, r, y, r, y);
        if (k == 0 || k == stacks)
            normals.back().assign(normals.back().size(), glm::vec3(0.f, y, 0.f));
    }
    AddSmoothRings(geometry, rings, normals);
    return geometry;
}

ShapeGeometry MakeCylinderGeometry(int slices) {
    ShapeGeometry geometry;
    std::vector<std::vector<glm::vec3>> rings;
    std::vector<std::vector<glm::vec3>> normals;
    AddRing(rings, normals, slices, 1.f, -0.5f, 1.f, 0.f);
    AddRing(rings, normals, slices, 1.f, 0.5f, 1.f, 0.f);
    AddSmoothRings(geometry, rings, normals);
    AddDisc(geometry, slices, 0.5f, true);
    AddDisc(geometry, slices, -0.5f, false);
    return geometry;
}

ShapeGeometry MakeCapsuleGeometry(float height, int slices, int capStacks) {
    ShapeGeometry geometry;
    const float halfBody = std::max(height * 0.5f - 1.f, 0.f);
    std::vector<std::vector<glm::vec3>> rings;
    std::vector<std::vector<glm::vec3>> normals;
    for (int k = 0; k <= capStacks; ++k) {
        const float polar = glm::half_pi<float>() * (1.f - static_cast<float>(k) / capStacks);
        AddRing(rings, normals, slices, std::cos(polar), -halfBody - std::sin(polar),
                std::cos(polar), -std::sin(polar));
    }
    for (int k = 0; k <= capStacks; ++k) {
        const float polar = glm::half_pi<float>() * static_cast<float>(k) / capStacks;
        AddRing(rings, normals, slices, std::cos(polar), halfBody + std::sin(polar),
                std::cos(polar), std::sin(polar));
    }
    AddSmoothRings(geometry, rings, normals);
    return geometry;
}

ShapeGeometry MakeQuadGeometry() {
    ShapeGeometry geometry;
    AddFlatPolygon(
        geometry, {{0.5f, -0.5f, 0.f}, {-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}});
    return geometry;
}

}  // namespace hexisle
