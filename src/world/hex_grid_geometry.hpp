// Hex grid geometry: where the cells of a pointy-top grid sit, and how big a hex's colliders are
// made from the cell size, so the neighbour rules see exactly the six adjacent hexes.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

#include "platform/physics/hex_prism_collider.hpp"

namespace hexisle {

// Centre of the cell at axial coordinates (q, r) on the ground plane; `cellSize` is centre to
// corner.
[[nodiscard]] constexpr glm::vec3 HexCellCentre(int q, int r, float cellSize) noexcept {
    return {cellSize * kSqrt3 * (static_cast<float>(q) + 0.5f * static_cast<float>(r)), 0.f,
            cellSize * 1.5f * static_cast<float>(r)};
}

// The axial cell (q, r) whose hexagon holds the ground point (x, z): HexCellCentre undone, with
// cube rounding (the axis that rounded furthest is rebuilt from the other two).
[[nodiscard]] inline glm::ivec2 HexCellAt(glm::vec3 position, float cellSize) noexcept {
    const float r = position.z / (1.5f * cellSize);
    const float q = position.x / (kSqrt3 * cellSize) - 0.5f * r;
    const float s = -q - r;
    float rq = std::round(q);
    float rr = std::round(r);
    const float rs = std::round(s);
    const float dq = std::abs(rq - q);
    const float dr = std::abs(rr - r);
    const float ds = std::abs(rs - s);
    if (dq > dr && dq > ds)
        rq = -rr - rs;
    else if (dr > ds)
        rr = -rq - rs;
    return {static_cast<int>(rq), static_cast<int>(rr)};
}

// Local shapes of one hex's colliders, relative to the hex's origin on the ground plane.
struct HexColliderLayout {
    // The solid prism that marks the hex, sunk just under the ground so it never blocks the
    // worker; its neighbours' triggers find the hex through it.
    float groundRadius = 0.f;
    float groundHeight = 0.f;
    glm::vec3 groundCenter{0.f};
    // The neighbour trigger: a sphere centred inside the ground prisms' height span, which the
    // neighbour sizing rule needs to reach the six adjacent prisms and no farther.
    float neighbourRadius = 0.f;
    glm::vec3 neighbourCenter{0.f};
    // The purchase trigger over the hex, where the worker stands.
    float purchaseRadius = 0.f;
    float purchaseHeight = 0.f;
    glm::vec3 purchaseCenter{0.f};
    // The wall that keeps the worker off a hex that is not for sale.
    float wallRadius = 0.f;
    float wallHeight = 0.f;
    glm::vec3 wallCenter{0.f};

    [[nodiscard]] static constexpr HexColliderLayout ForCellSize(float cellSize) noexcept {
        HexColliderLayout layout;
        layout.groundRadius = cellSize;
        layout.groundHeight = 0.5f * cellSize;
        layout.groundCenter = {0.f, -0.5f * layout.groundHeight - kGroundClearance, 0.f};
        layout.neighbourRadius = HexNeighbourTriggerRadius(cellSize);
        layout.neighbourCenter = layout.groundCenter;
        layout.purchaseRadius = kPurchaseFit * cellSize;
        layout.purchaseHeight = 2.f * cellSize;
        layout.purchaseCenter = {0.f, 0.5f * layout.purchaseHeight, 0.f};
        layout.wallRadius = cellSize;
        layout.wallHeight = 2.f * cellSize;
        layout.wallCenter = {0.f, 0.5f * layout.wallHeight, 0.f};
        return layout;
    }

  private:
    // The ground prism's top stays this far under the ground plane: touching counts as overlap.
    static constexpr float kGroundClearance = 0.01f;
    // Short of the cell's corners, so a worker on the border stands in at most a few hexes.
    static constexpr float kPurchaseFit = 0.9f;
};

}  // namespace hexisle
