// The mesh a designer's simple shape stands for.
#pragma once

#include "content/island_data.hpp"
#include "platform/render/mesh.hpp"

namespace hexisle {

inline constexpr std::string_view kBoxShape = "box";
inline constexpr std::string_view kCylinderShape = "cylinder";

// Throws std::invalid_argument for a kind other than "box" or "cylinder": the loader refuses
// those, so one here is a programming error.
[[nodiscard]] Mesh ShapeMesh(const ShapeData& shape);

}  // namespace hexisle
