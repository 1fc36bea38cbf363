// Fits meshes onto the unit shapes and sorts instances into batches.
#include "draw/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace hexisle {
namespace {

// Turns meshes into scaled instances of unit shapes, drops those outside the view and groups the
// rest by batch key. Add takes scale and variant from FitShape, tests a bounding ball against the
// frustum set beforehand, and appends to the key's batch. SortFrontToBack orders what has been
// added so far, so it belongs after the frame's last Add; Clear belongs before the next frame's
// first, or old instances would stay.
constexpr float kOpaqueAlpha = 0.999f;

// Capsules shorter than their caps are spheres stretched to nothing; two radii is the floor.
constexpr int kShortestCapsuleVariant = 8;

}  // namespace

ShapeFit FitShape(const Mesh& mesh) noexcept {
    switch (mesh.shape) {
        case MeshShape::HexPrism:
        case MeshShape::Cylinder:
            return {{mesh.radius, mesh.height, mesh.radius}, 0};
        case MeshShape::Box:
            return {mesh.size, 0};
        case MeshShape::Quad:
            return {{mesh.size.x, mesh.size.y, 1.f}, 0};
        case MeshShape::Sphere:
            return {glm::vec3(mesh.radius), 0};
        case MeshShape::Capsule: {
            // Keeps the division below from a zero radius; the zero scale shrinks the capsule to a
            // point.
            if (mesh.radius <= 0.f)
                return {glm::vec3(0.f), kShortestCapsuleVariant};
            // Height 3 with radius 1 gives 3 / 0.25 = 12 steps; height 1.5 gives 6, which is
            // raised to 8.
            const int steps =
                static_cast<int>(std::lround(mesh.height / mesh.radius / kCapsuleVariantStep));
            return {glm::vec3(mesh.radius), std::max(steps, kShortestCapsuleVariant)};
        }
        case MeshShape::Asset:
        case MeshShape::Model:
        case MeshShape::None:
            break;
    }
    return {glm::vec3(1.f), 0};
}

void DrawList::Clear() noexcept {
    for (auto& [key, instances] : batches_)
        instances.clear();
    instanceCount_ = 0;
}

void DrawList::SortFrontToBack(glm::vec3 eye) {
    for (auto& [key, instances] : batches_) {
        // Transparent instances keep the order they were added in.
        if (key.transparent)
            continue;
        std::sort(instances.begin(), instances.end(),
                  [eye](const ShapeInstance& a, const ShapeInstance& b) {
                      const glm::vec3 toA = glm::vec3(a.model[3]) - eye;
                      const glm::vec3 toB = glm::vec3(b.model[3]) - eye;
                      // Squared distances sort the same way and need no square root.
                      return glm::dot(toA, toA) < glm::dot(toB, toB);
                  });
    }
}

bool DrawList::Add(const Mesh& mesh, const glm::mat4& objectToWorld, Color color,
                   const std::string& material) {
    if (mesh.shape == MeshShape::None || color.w <= 0.f)
        return false;
    const MeshShape shape = mesh.shape == MeshShape::Asset ? MeshShape::Box : mesh.shape;
    const ShapeFit fit = FitShape(mesh);
    const glm::mat4 model = glm::scale(objectToWorld, fit.scale);

    // The unit shapes fit in a ball of radius one (capsules in one of half their height);
    // a model in the one around its centred bounds.
    const float unitRadius = shape == MeshShape::Model ? glm::length(mesh.Extents())
                             : shape == MeshShape::Capsule
                                 ? std::max(1.f, CapsuleHeightOf(fit.variant) * 0.5f)
                                 : std::sqrt(3.f) * 0.5f + 0.5f;
    // The longest axis decides: a scale of (1, 4, 2) makes the ball four times as large.
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    if (!frustum_.IntersectsSphere(glm::vec3(model[3]), unitRadius * scale))
        return false;

    BatchKey key{color.w < kOpaqueAlpha, shape, fit.variant, material, mesh.model};
    auto it = batches_.find(key);
    if (it == batches_.end())
        it = batches_.emplace(std::move(key), std::vector<ShapeInstance>{}).first;
    it->second.push_back({model, color});
    ++instanceCount_;
    return true;
}

}  // namespace hexisle
