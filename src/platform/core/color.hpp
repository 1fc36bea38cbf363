// Colour values and the small interface that anything with a tintable colour offers tweens.
#pragma once

#include <glm/glm.hpp>

namespace hexisle {

// Linear RGBA in 0..1.
using Color = glm::vec4;

namespace Colors {
inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
inline constexpr Color kClear{0.f, 0.f, 0.f, 0.f};
}  // namespace Colors

// Implemented by texts, images, sprites and mesh renderers so a tween can fade any of them.
class ColorProperty {
  public:
    virtual ~ColorProperty() = default;
    [[nodiscard]] virtual Color color() const noexcept = 0;
    virtual void SetColor(Color color) noexcept = 0;
};

}  // namespace hexisle
