// The narrow phase: whether two world-space shapes overlap, exactly, for every pair of kinds.
#pragma once

#include "platform/physics/shapes.hpp"

namespace hexisle {

// Shapes that only touch do not overlap. Round shapes (spheres, capsules) are measured from
// their core point or segment; boxes and hex prisms against each other use separating axes.
[[nodiscard]] bool Overlap(const Shape& first, const Shape& second) noexcept;

}  // namespace hexisle
