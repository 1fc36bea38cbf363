// ShapeMesh: boxes by their extents, cylinders by radius and height.
#include "content/shape_mesh.hpp"

#include <stdexcept>
#include <string>

namespace hexisle {

Mesh ShapeMesh(const ShapeData& shape) {
    if (shape.kind == kBoxShape)
        return Mesh::Box(shape.size);
    if (shape.kind == kCylinderShape)
        return Mesh::Cylinder(shape.size.x, shape.size.y);
    throw std::invalid_argument("Unknown shape kind: " + shape.kind);
}

}  // namespace hexisle
