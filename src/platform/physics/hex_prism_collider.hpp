// HexPrismCollider: a regular hexagonal prism standing on its object's local y axis, and the
// sizing rule for triggers that must reach exactly the six neighbours of a hex grid cell.
#pragma once

#include "platform/physics/collider.hpp"

namespace hexisle {

enum class HexOrientation {
    PointyTop,  // a corner on local +z, flat sides facing +x and -x
    FlatTop,    // a flat side facing local +z
};

// The circumradius scales with the larger of the x and z scales (the hexagon stays regular),
// the height with the y scale.
class HexPrismCollider final : public Collider {
  public:
    // Centre to corner.
    [[nodiscard]] float circumradius() const noexcept { return circumradius_; }
    void SetCircumradius(float circumradius);
    [[nodiscard]] float height() const noexcept { return height_; }
    void SetHeight(float height);
    [[nodiscard]] HexOrientation orientation() const noexcept { return orientation_; }
    void SetOrientation(HexOrientation orientation);

  protected:
    [[nodiscard]] Shape ShapeFor(const Pose& pose) const override;

  private:
    float circumradius_ = 0.5f;
    float height_ = 1.f;
    HexOrientation orientation_ = HexOrientation::PointyTop;
};

inline constexpr float kSqrt3 = 1.7320508075688772f;

// Radius of a trigger sphere, centred on a cell of a hex grid of cell size s (centre to corner),
// that overlaps the hex prism colliders of exactly the six neighbouring cells, never a farther
// one: the distance between neighbouring centres, sqrt(3) * s.
//
// It holds for cell colliders of any circumradius r with 0 < r <= s, centred on their cells,
// pointy-top or flat-top to match the grid, when the sphere's centre lies within the prisms'
// height span (the distances below are then all horizontal):
// - a neighbour's centre lies on the sphere and its collider reaches sqrt(3)/2 * r closer to
//   ours, so every neighbour overlaps, by that depth;
// - of the second ring, the cells along a corner direction are nearest: centre 3s away, a corner
//   pointing at us, so their colliders start at 3s - r >= 2s; the cells straight out start at
//   2 sqrt(3) s - sqrt(3)/2 r > 2.5s. Every farther cell is farther still. So the nearest
//   collider that must stay out starts at least (2 - sqrt(3)) s ~ 0.27 s outside the sphere.
// The cell's own collider overlaps too (it contains the centre); callers skip their own hex.
[[nodiscard]] constexpr float HexNeighbourTriggerRadius(float cellSize) noexcept {
    return kSqrt3 * cellSize;
}

}  // namespace hexisle
