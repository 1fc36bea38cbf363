// ModelKit's shapes: each a built-in mesh with its place, turn and colour.
#include "content/model_kit.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace hexisle {
namespace {

// Collects coloured, placed meshes into one model. The shape methods choose a mesh and a turn and
// hand them to Part, which appends to model_ and returns the kit, so calls can be chained. Cone
// and Roof are put together from Prism and Slab, and Include copies in the parts of another model.
// Angles are taken in degrees and turned into radians here.
glm::quat TurnY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f));
}

}  // namespace

ModelKit& ModelKit::Part(Mesh mesh, glm::vec3 at, glm::quat turn, Color color) {
    model_.parts.push_back({std::move(mesh), at, turn, glm::vec3(1.f), color});
    return *this;
}

ModelKit& ModelKit::Include(const Model& model, glm::vec3 at, float scale) {
    for (const ModelPart& part : model.parts) {
        model_.parts.push_back(part);
        ModelPart& placed = model_.parts.back();
        // Positions shrink or grow about the included model's origin before the shift: at scale
        // 0.5 and at (1, 0, 0), a part at (0, 2, 0) lands on (1, 1, 0). The turn stays as it was,
        // since the scale is uniform.
        placed.position = at + scale * part.position;
        placed.scale = scale * part.scale;
    }
    return *this;
}

ModelKit& ModelKit::Box(glm::vec3 size, glm::vec3 at, Color color, float turnDegrees) {
    return Part(Mesh::Box(size), at, TurnY(turnDegrees), color);
}

ModelKit& ModelKit::Cylinder(float radius, float height, glm::vec3 at, Color color) {
    return Part(Mesh::Cylinder(radius, height), at, glm::quat(1.f, 0.f, 0.f, 0.f), color);
}

ModelKit& ModelKit::Log(float radius, float length, glm::vec3 at, Color color, float turnDegrees) {
    // The quarter turn about z applies first and lays the cylinder along x; turnDegrees then
    // swings it about the vertical.
    const glm::quat lie = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
    return Part(Mesh::Cylinder(radius, length), at, TurnY(turnDegrees) * lie, color);
}

ModelKit& ModelKit::Sphere(float radius, glm::vec3 at, Color color, glm::vec3 squash) {
    Part(Mesh::Sphere(radius), at, glm::quat(1.f, 0.f, 0.f, 0.f), color);
    // Part has just appended the sphere, so back() is that one; it must follow the call directly.
    model_.parts.back().scale = squash;
    return *this;
}

ModelKit& ModelKit::Capsule(float radius, float height, glm::vec3 at, Color color) {
    return Part(Mesh::Capsule(radius, height), at, glm::quat(1.f, 0.f, 0.f, 0.f), color);
}

ModelKit& ModelKit::Cone(float radius, float height, glm::vec3 at, Color color) {
    // Low-poly trees read as stacked tapering tiers: three shrinking prisms.
    const float tier = height / 3.f;
    // With a height of 3 and a radius of 1, the tiers are centred at -1, 0 and 1 around the given
    // point with radii 1, 0.7 and 0.4. Each is 1.1 high, so neighbours overlap by 0.1 and leave no
    // gap.
    for (int i = 0; i < 3; ++i) {
        const float shrink = 1.f - 0.3f * static_cast<float>(i);
        Prism(radius * shrink, tier * 1.1f,
              at + glm::vec3(0.f, tier * (static_cast<float>(i) - 1.f), 0.f), color);
    }
    return *this;
}

ModelKit& ModelKit::Prism(float radius, float height, glm::vec3 at, Color color) {
    return Part(Mesh::HexPrism(radius, height), at, glm::quat(1.f, 0.f, 0.f, 0.f), color);
}

ModelKit& ModelKit::Slab(glm::vec3 size, glm::vec3 at, Color color, float tiltDegrees,
                         float turnDegrees) {
    // Tilts about the slab's own x axis first and turns about the vertical second; swapping the
    // factors would tilt about the world's x axis.
    const glm::quat tilt = glm::angleAxis(glm::radians(tiltDegrees), glm::vec3(1.f, 0.f, 0.f));
    return Part(Mesh::Box(size), at, TurnY(turnDegrees) * tilt, color);
}

ModelKit& ModelKit::Roof(float width, float depth, float rise, glm::vec3 eavesAt, Color color) {
    const float half = depth * 0.5f;
    // The slope is the hypotenuse of half the depth and the rise: a depth of 6 and a rise of 4
    // give 5, at about 53 degrees.
    const float slope = std::sqrt(half * half + rise * rise);
    const float tilt = glm::degrees(std::atan2(rise, half));
    const glm::vec3 size{width, 0.05f, slope + 0.06f};
    Slab(size, eavesAt + glm::vec3(0.f, rise * 0.5f, -half * 0.5f), color, tilt);
    return Slab(size, eavesAt + glm::vec3(0.f, rise * 0.5f, half * 0.5f), color, -tilt);
}

}  // namespace hexisle
