// Image: a sprite drawn over its rectangle, tinted, optionally filled only in part (bars, timers).
#pragma once

#include <utility>

#include "platform/render/sprite.hpp"
#include "platform/ui/graphic.hpp"

namespace hexisle {

enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    Image() : Graphic(true) {}
    explicit Image(Sprite sprite) : Graphic(true), sprite_(std::move(sprite)) {}

    [[nodiscard]] const Sprite& sprite() const noexcept { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    // How much of the picture shows, 0..1 (clamped); drawn only when `filled`.
    [[nodiscard]] bool filled() const noexcept { return filled_; }
    void SetFilled(bool filled) noexcept { filled_ = filled; }
    [[nodiscard]] float fillAmount() const noexcept { return fillAmount_; }
    void SetFillAmount(float amount) noexcept;
    [[nodiscard]] ImageFillMethod fillMethod() const noexcept { return fillMethod_; }
    void SetFillMethod(ImageFillMethod method) noexcept { fillMethod_ = method; }
    [[nodiscard]] bool preserveAspect() const noexcept { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) noexcept { preserveAspect_ = preserve; }

  private:
    Sprite sprite_;
    bool filled_ = false;
    float fillAmount_ = 1.f;
    ImageFillMethod fillMethod_ = ImageFillMethod::Horizontal;
    bool preserveAspect_ = false;
};

}  // namespace hexisle
