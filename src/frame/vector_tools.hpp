// Helpers over 3D vectors (y up): component edits, distances on the ground, rounding, ranges,
// closest points on lines, angle and NaN clean-up, random directions.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "frame/transform_of.hpp"

namespace hexisle::Vector3Tools {

[[nodiscard]] constexpr glm::vec3 SetX(glm::vec3 v, float x) noexcept {
    return {x, v.y, v.z};
}
[[nodiscard]] constexpr glm::vec3 SetY(glm::vec3 v, float y) noexcept {
    return {v.x, y, v.z};
}
[[nodiscard]] constexpr glm::vec3 SetZ(glm::vec3 v, float z) noexcept {
    return {v.x, v.y, z};
}
[[nodiscard]] constexpr glm::vec3 ScaleX(glm::vec3 v, float k) noexcept {
    return {v.x * k, v.y, v.z};
}
[[nodiscard]] constexpr glm::vec3 ScaleY(glm::vec3 v, float k) noexcept {
    return {v.x, v.y * k, v.z};
}
[[nodiscard]] constexpr glm::vec3 ScaleZ(glm::vec3 v, float k) noexcept {
    return {v.x, v.y, v.z * k};
}
[[nodiscard]] constexpr glm::vec3 FromVector2(glm::vec2 v) noexcept {
    return {v.x, 0.f, v.y};
}

// Distance on the ground plane: height is ignored.
[[nodiscard]] float FloorDistanceTo(glm::vec3 v, glm::vec3 other) noexcept;

// value / to rounded to the nearest integer, halves to the even one, times to:
// RoundTo(2.5, 1) is 2, RoundTo(3.5, 1) is 4, RoundTo(0.75, 0.5) is 1.
[[nodiscard]] float RoundTo(float value, float to) noexcept;
[[nodiscard]] glm::vec3 RoundTo(glm::vec3 v, float to) noexcept;

// from ≤ v ≤ to on every axis; the 2D form looks at x and z only.
[[nodiscard]] bool IsBetween(glm::vec3 v, glm::vec3 from, glm::vec3 to) noexcept;
[[nodiscard]] bool IsBetween2D(glm::vec3 v, glm::vec3 from, glm::vec3 to) noexcept;

// t clamped to [0, 1], eased by 3t² − 2t³.
[[nodiscard]] glm::vec3 SmoothStep(glm::vec3 from, glm::vec3 to, float t) noexcept;

// Clamped to the segment; a segment shorter than 1e-5 gives a.
[[nodiscard]] glm::vec3 GetClosestPointOnFiniteLine(glm::vec3 point, glm::vec3 a,
                                                    glm::vec3 b) noexcept;
// On the line through a and b; a when the two coincide.
[[nodiscard]] glm::vec3 GetClosestPointOnInfiniteLine(glm::vec3 point, glm::vec3 a,
                                                      glm::vec3 b) noexcept;

// Each angle brought into [-180, 180] degrees: (270, -190, 540) becomes (-90, 170, 180).
[[nodiscard]] glm::vec3 CorrectAngles(glm::vec3 angles) noexcept;
// NaN components become 0; infinities stay.
[[nodiscard]] glm::vec3 Guard(glm::vec3 v) noexcept;

// 1 when the lengths differ, else the summed distance between items of equal index.
[[nodiscard]] float ComputePositionsDiff(const std::vector<glm::vec3>& list1,
                                         const std::vector<glm::vec3>& list2) noexcept;

// Normalised uniform draws from the cube [-1, 1]³ (zero when too short to normalise);
// the 2D form lies on the ground plane.
[[nodiscard]] glm::vec3 GetRandomDirection();
[[nodiscard]] glm::vec3 GetRandomDirection2D();

// The item whose transform is nearest to v; the first of equally near ones wins; none for an
// empty list. Missing items are skipped.
template <class Item>
requires HasTransform<Item>
[[nodiscard]] Item GetClosestTransform(glm::vec3 v, const std::vector<Item>& list) {
    Item closest{};
    float best = std::numeric_limits<float>::infinity();
    for (const Item& item : list) {
        const Transform* transform = TransformOf(item);
        if (!transform)
            continue;
        const float distance = glm::distance(v, transform->position());
        if (distance < best) {
            best = distance;
            closest = item;
        }
    }
    return closest;
}

}  // namespace hexisle::Vector3Tools

namespace hexisle {
namespace Vector3Extensions = Vector3Tools;
}  // namespace hexisle
