// World-space collision shapes and bounds: what the narrow phase and the queries work on.
#pragma once

#include <variant>

#include <glm/glm.hpp>

namespace hexisle {

struct Aabb {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};

    [[nodiscard]] bool Overlaps(const Aabb& other) const noexcept {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
    [[nodiscard]] Aabb Merged(const Aabb& other) const noexcept {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    [[nodiscard]] Aabb Expanded(float margin) const noexcept {
        return {min - glm::vec3(margin), max + glm::vec3(margin)};
    }
};

struct SphereShape {
    glm::vec3 center{0.f};
    float radius = 0.f;
    friend bool operator==(const SphereShape&, const SphereShape&) = default;
};

// The points within `radius` of the segment a-b.
struct CapsuleShape {
    glm::vec3 a{0.f};
    glm::vec3 b{0.f};
    float radius = 0.f;
    friend bool operator==(const CapsuleShape&, const CapsuleShape&) = default;
};

// `axes` holds the world directions of the box's local x, y and z as orthonormal columns.
struct BoxShape {
    glm::vec3 center{0.f};
    glm::mat3 axes{1.f};
    glm::vec3 halfExtents{0.f};
    friend bool operator==(const BoxShape&, const BoxShape&) = default;
};

// A regular hexagon in the local x-z plane swept along local y. Locally pointy-top: one corner
// on +z; a flat-top prism is a pointy-top one turned by 30 degrees about its axis.
struct HexPrismShape {
    glm::vec3 center{0.f};
    glm::mat3 axes{1.f};
    float circumradius = 0.f;
    float halfHeight = 0.f;
    friend bool operator==(const HexPrismShape&, const HexPrismShape&) = default;
};

using Shape = std::variant<SphereShape, CapsuleShape, BoxShape, HexPrismShape>;

[[nodiscard]] Aabb BoundsOf(const Shape& shape) noexcept;

}  // namespace hexisle
