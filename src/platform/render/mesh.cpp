// Mesh factories with their guards, and the bounding extents of the built-in shapes.
#include "platform/render/mesh.hpp"

#include "platform/render/model.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace hexisle {
namespace {

// Each factory checks its arguments before it builds the Mesh, so bad input throws
// std::invalid_argument and yields no value. Built-in shapes pass through Dimension and Require,
// while the asset and model factories test for an empty name or a null pointer themselves. Extents
// later turns the stored fields into half sizes, reading just those that the shape uses.
void Require(bool valid, MeshShape shape) {
    if (!valid)
        throw std::invalid_argument("Mesh dimensions must be finite and not negative: " +
                                    std::string(ToString(shape)));
}

// Zero passes, so flat shapes are allowed; NaN and infinity fail at isfinite.
bool Dimension(float value) {
    return std::isfinite(value) && value >= 0.f;
}

}  // namespace

std::string_view ToString(MeshShape shape) noexcept {
    switch (shape) {
        case MeshShape::None:
            return "None";
        case MeshShape::HexPrism:
            return "HexPrism";
        case MeshShape::Box:
            return "Box";
        case MeshShape::Sphere:
            return "Sphere";
        case MeshShape::Cylinder:
            return "Cylinder";
        case MeshShape::Capsule:
            return "Capsule";
        case MeshShape::Quad:
            return "Quad";
        case MeshShape::Asset:
            return "Asset";
        case MeshShape::Model:
            return "Model";
    }
    // Reached when the value matches no enumerator, such as one cast from an integer.
    return "Unknown";
}

Mesh Mesh::HexPrism(float radius, float height) {
    Require(Dimension(radius) && Dimension(height), MeshShape::HexPrism);
    // The values fill Mesh's fields in declaration order, so swapping two float fields there would
    // still compile but mix up radius and height.
    return {MeshShape::HexPrism, {}, radius, height, {}, {}};
}

Mesh Mesh::Box(glm::vec3 size) {
    Require(Dimension(size.x) && Dimension(size.y) && Dimension(size.z), MeshShape::Box);
    return {MeshShape::Box, size, 0.f, 0.f, {}, {}};
}

Mesh Mesh::Sphere(float radius) {
    Require(Dimension(radius), MeshShape::Sphere);
    return {MeshShape::Sphere, {}, radius, 0.f, {}, {}};
}

Mesh Mesh::Cylinder(float radius, float height) {
    Require(Dimension(radius) && Dimension(height), MeshShape::Cylinder);
    return {MeshShape::Cylinder, {}, radius, height, {}, {}};
}

Mesh Mesh::Capsule(float radius, float height) {
    Require(Dimension(radius) && Dimension(height), MeshShape::Capsule);
    return {MeshShape::Capsule, {}, radius, height, {}, {}};
}

Mesh Mesh::Quad(glm::vec2 size) {
    Require(Dimension(size.x) && Dimension(size.y), MeshShape::Quad);
    // The zero z makes the quad flat: a size of (4, 2) gives extents of (2, 1, 0).
    return {MeshShape::Quad, {size, 0.f}, 0.f, 0.f, {}, {}};
}

Mesh Mesh::FromAsset(std::string name) {
    if (name.empty())
        throw std::invalid_argument("A mesh asset needs a name");
    return {MeshShape::Asset, {}, 0.f, 0.f, std::move(name), {}};
}

Mesh Mesh::FromModel(std::shared_ptr<const Model> model) {
    if (!model)
        throw std::invalid_argument("A model mesh needs a model");
    return {MeshShape::Model, {}, 0.f, 0.f, {}, std::move(model)};
}

glm::vec3 Mesh::Extents() const noexcept {
    switch (shape) {
        // Radius 2 and height 1 give about (1.73, 0.5, 2).
        case MeshShape::HexPrism:
            // Corners lie along z, flat sides face x.
            return {radius * std::sqrt(3.f) * 0.5f, height * 0.5f, radius};
        case MeshShape::Box:
        case MeshShape::Quad:
            return size * 0.5f;
        case MeshShape::Sphere:
            return glm::vec3(radius);
        case MeshShape::Cylinder:
            return {radius, height * 0.5f, radius};
        // With radius 1 and height 1, half the height is 0.5, so the radius wins and y is 1.
        case MeshShape::Capsule:
            // A capsule is never shorter than its two caps.
            return {radius, std::max(height * 0.5f, radius), radius};
        case MeshShape::Model:
            // Takes the farther side on each axis, as a model may sit off centre: x from -1 to 3
            // gives 3. The pointer must not be null, which FromModel ensures.
            return glm::max(glm::abs(model->BoundsMin()), glm::abs(model->BoundsMax()));
        case MeshShape::None:
        case MeshShape::Asset:
            break;
    }
    return glm::vec3(0.f);
}

}  // namespace hexisle
