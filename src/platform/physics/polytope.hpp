// Boxes and hex prisms as convex polytopes: vertices, face planes, edges and the separating axes.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include <glm/glm.hpp>

#include "platform/physics/shapes.hpp"

namespace hexisle {

// Fixed capacity for the largest polytope (the hex prism), so building one never allocates.
struct Polytope {
    static constexpr int kMaxVertices = 12;
    static constexpr int kMaxPlanes = 8;
    static constexpr int kMaxEdges = 18;
    static constexpr int kMaxAxes = 4;

    struct Plane {
        glm::vec3 normal{0.f};  // outward, unit
        float offset = 0.f;     // points with dot(normal, p) <= offset are inside
    };

    std::array<glm::vec3, kMaxVertices> vertices{};
    std::array<Plane, kMaxPlanes> planes{};
    std::array<std::pair<std::uint8_t, std::uint8_t>, kMaxEdges> edges{};
    std::array<glm::vec3, kMaxAxes> faceAxes{};        // face normals up to sign
    std::array<glm::vec3, kMaxAxes> edgeDirections{};  // unit, up to sign
    int vertexCount = 0;
    int planeCount = 0;
    int edgeCount = 0;
    int faceAxisCount = 0;
    int edgeDirectionCount = 0;
};

[[nodiscard]] Polytope MakePolytope(const BoxShape& box) noexcept;
[[nodiscard]] Polytope MakePolytope(const HexPrismShape& prism) noexcept;

// Separating-axis test over both face normal sets and every pair of edge directions; exact for
// convex polytopes. Touching faces do not count as overlap.
[[nodiscard]] bool PolytopesOverlap(const Polytope& first, const Polytope& second) noexcept;

// Parameter along a-b of the first point inside the polytope, or a negative value when the
// segment misses it.
[[nodiscard]] float FirstPointInside(const Polytope& polytope, glm::vec3 a, glm::vec3 b) noexcept;

}  // namespace hexisle
