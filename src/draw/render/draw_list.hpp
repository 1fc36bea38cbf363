// The frame's instances grouped by what one instanced draw can take: shape, variant and material.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "draw/render/frustum.hpp"
#include "platform/core/color.hpp"
#include "platform/render/mesh.hpp"

namespace hexisle {

// What the vertex shader reads per instance.
struct ShapeInstance {
    glm::mat4 model;
    Color color;
};

// Capsules keep round caps under scaling only with their own proportions, so each
// height-to-radius ratio (in quarter steps) is a variant; other shapes have variant 0.
// Transparent comes first so that the map's order draws every opaque batch before them.
// A model's batch holds its model, so that the renderer's baked copy outlives no owner.
struct BatchKey {
    bool transparent = false;
    MeshShape shape = MeshShape::None;
    int variant = 0;
    std::string material;
    std::shared_ptr<const Model> model;

    friend auto operator<=>(const BatchKey&, const BatchKey&) = default;
};

// Capsule heights in radii per variant step.
inline constexpr float kCapsuleVariantStep = 0.25f;

// The unit-shape scale and variant a mesh is drawn with.
struct ShapeFit {
    glm::vec3 scale{1.f};
    int variant = 0;
};
[[nodiscard]] ShapeFit FitShape(const Mesh& mesh) noexcept;
// A capsule variant's full height in radii.
[[nodiscard]] constexpr float CapsuleHeightOf(int variant) noexcept {
    return static_cast<float>(variant) * kCapsuleVariantStep;
}

class DrawList {
  public:
    void SetFrustum(const Frustum& frustum) noexcept { frustum_ = frustum; }
    // Clears the instances but keeps the batches' storage for the next frame.
    void Clear() noexcept;

    // Asset meshes have no geometry here and are drawn as unit boxes. False when nothing was
    // added (no shape, fully transparent, or outside the view).
    bool Add(const Mesh& mesh, const glm::mat4& objectToWorld, Color color,
             const std::string& material);

    // Orders each opaque batch's instances nearest first, so that the depth test spares the
    // shading of what they hide (overlapping cloud puffs, buildings on tiles).
    void SortFrontToBack(glm::vec3 eye);

    // Opaque batches first, so blending sees what lies behind.
    [[nodiscard]] const std::map<BatchKey, std::vector<ShapeInstance>>& batches() const noexcept {
        return batches_;
    }
    [[nodiscard]] std::size_t instanceCount() const noexcept { return instanceCount_; }

  private:
    std::map<BatchKey, std::vector<ShapeInstance>> batches_;
    Frustum frustum_;
    std::size_t instanceCount_ = 0;
};

}  // namespace hexisle
