// SpriteRenderer: a flat picture in the scene (icons over buildings), tinted, drawn facing -z.
#pragma once

#include <utility>

#include "platform/core/color.hpp"
#include "platform/render/sprite.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

// Keeps one flat picture's sprite, tint, flips and sorting order as plain values for whoever draws
// it. The setters only overwrite a field and notify nobody, so a change shows when the value is
// next read. Enabling and disabling add the renderer to the world's EnabledSet and take it out
// again.
class SpriteRenderer : public Behaviour, public ColorProperty {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    [[nodiscard]] const Sprite& sprite() const noexcept { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] Color color() const noexcept override { return color_; }
    void SetColor(Color color) noexcept override { color_ = color; }
    [[nodiscard]] bool flipX() const noexcept { return flipX_; }
    [[nodiscard]] bool flipY() const noexcept { return flipY_; }
    void SetFlip(bool x, bool y) noexcept {
        flipX_ = x;
        flipY_ = y;
    }
    // Higher draws over lower among sprites.
    [[nodiscard]] int sortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }

    void OnEnable() override;
    // Looks the set up and checks for null first, so disabling does nothing when the world has
    // none.
    void OnDisable() override;

  private:
    Sprite sprite_;
    Color color_ = Colors::kWhite;
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace hexisle
