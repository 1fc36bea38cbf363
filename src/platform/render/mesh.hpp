// Mesh: which shape a renderer draws, as a value: a built-in shape with its dimensions, or an
// asset.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace hexisle {

struct Model;

enum class MeshShape {
    None,      // draws nothing
    HexPrism,  // corners on a circle of `radius` in the x-z plane, one pointing along +z
    Box,
    Sphere,
    Cylinder,  // upright along y
    Capsule,   // upright along y; `height` includes both caps
    Quad,      // in the x-y plane, facing -z
    Asset,     // a mesh file named by `asset`
    Model,     // shapes put together in code, `model`
};

[[nodiscard]] std::string_view ToString(MeshShape shape) noexcept;

// Built-in shapes are centred on their object's origin. Only the dimensions a shape uses are
// meaningful: `size` for boxes and quads (x, y), `radius` and `height` for the round shapes.
// The factories refuse negative or non-finite dimensions and empty asset names.
struct Mesh {
    MeshShape shape = MeshShape::None;
    glm::vec3 size{0.f};
    float radius = 0.f;
    float height = 0.f;
    std::string asset;
    std::shared_ptr<const Model> model;

    [[nodiscard]] static Mesh HexPrism(float radius, float height);
    [[nodiscard]] static Mesh Box(glm::vec3 size);
    [[nodiscard]] static Mesh Sphere(float radius);
    [[nodiscard]] static Mesh Cylinder(float radius, float height);
    [[nodiscard]] static Mesh Capsule(float radius, float height);
    [[nodiscard]] static Mesh Quad(glm::vec2 size);
    // The front-end loads it; its extents are unknown here.
    [[nodiscard]] static Mesh FromAsset(std::string name);
    // Refuses a null model.
    [[nodiscard]] static Mesh FromModel(std::shared_ptr<const Model> model);

    // Half the size of the local bounding box of a built-in shape, of the box centred on the
    // origin around a model; zero for None and assets.
    [[nodiscard]] glm::vec3 Extents() const noexcept;

    friend bool operator==(const Mesh&, const Mesh&) = default;
};

}  // namespace hexisle
