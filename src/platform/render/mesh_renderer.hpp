// MeshRenderer: draws its object's mesh in a colour; what the front-end reads to draw the scene.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/core/color.hpp"
#include "platform/render/material_property_block.hpp"
#include "platform/render/mesh.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

// The mesh comes from a MeshFilter on the same object when there is one, else from the renderer
// itself, so a plain shape needs one component and a swappable one two.
class MeshRenderer : public Behaviour, public ColorProperty {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(Mesh mesh, Color color = Colors::kWhite)
        : mesh_(std::move(mesh)), color_(color) {}

    [[nodiscard]] const Mesh& mesh() const;
    // The renderer's own mesh; hidden while a MeshFilter supplies one.
    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }

    [[nodiscard]] Color color() const noexcept override { return color_; }
    void SetColor(Color color) noexcept override { color_ = color; }

    [[nodiscard]] bool visible() const noexcept { return visible_; }
    void SetVisible(bool visible) noexcept { visible_ = visible; }
    // Visible, enabled and on an active object: the front-end draws it.
    [[nodiscard]] bool IsDrawn() const noexcept { return visible_ && isActiveAndEnabled(); }

    // Shared material by name; empty for the front-end's plain lit material.
    [[nodiscard]] const std::string& material() const noexcept { return material_; }
    void SetMaterial(std::string material) { material_ = std::move(material); }
    [[nodiscard]] const std::optional<MaterialPropertyBlock>& propertyBlock() const noexcept {
        return propertyBlock_;
    }
    void SetPropertyBlock(MaterialPropertyBlock block) { propertyBlock_ = std::move(block); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Mesh mesh_;
    Color color_ = Colors::kWhite;
    bool visible_ = true;
    std::string material_;
    std::optional<MaterialPropertyBlock> propertyBlock_;
};

}  // namespace hexisle
