// Graphic: what interface pictures and labels share: a tint, and whether they catch the pointer.
#pragma once

#include "platform/core/color.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public ColorProperty {
  public:
    [[nodiscard]] Color color() const noexcept override { return color_; }
    void SetColor(Color color) noexcept override { color_ = color; }

    // A graphic that catches the pointer hides what lies under it from pointer events.
    [[nodiscard]] bool raycastTarget() const noexcept { return raycastTarget_; }
    void SetRaycastTarget(bool catches) noexcept { raycastTarget_ = catches; }

    // The canvas this graphic is drawn on; none for a label in the world.
    [[nodiscard]] Canvas* canvas() const;
    // None when the object was made with a plain Transform.
    [[nodiscard]] RectTransform* rectTransform() const;

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

  private:
    Color color_ = Colors::kWhite;
    bool raycastTarget_;
};

}  // namespace hexisle
