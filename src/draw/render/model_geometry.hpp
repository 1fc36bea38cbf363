// Unit geometry per built-in shape and variant, and models baked into one mesh of their parts.
#pragma once

#include "draw/render/shape_geometry.hpp"
#include "platform/render/mesh.hpp"

namespace hexisle {

struct Model;

// The unit mesh a batch of `shape` and `variant` scales per instance; a box for shapes without
// geometry of their own.
[[nodiscard]] ShapeGeometry MakeUnitGeometry(MeshShape shape, int variant);

// Every part placed, sized and coloured in the model's frame; drawn at scale one.
[[nodiscard]] ShapeGeometry MakeModelGeometry(const Model& model);

}  // namespace hexisle
