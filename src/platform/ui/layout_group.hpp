// LayoutGroup: places the active child rectangles of its object in a row or a column, in order.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/ui/text_anchor.hpp"

namespace hexisle {

class RectTransform;

struct LayoutPadding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

enum class LayoutAxis { Horizontal, Vertical };

// Rows run left to right, columns top to bottom. Children keep their own sizes; the run as a
// whole sits in the padded rectangle as `childAlignment` says along the axis, and each child on
// its own across it. Children's anchors and pivots are left as set: only positions are written.
// Inactive children and children without a rectangle are skipped and keep their positions.
// Placement happens when enabled, at every LateUpdate and on Rebuild().
class LayoutGroup : public Behaviour {
  public:
    explicit LayoutGroup(LayoutAxis axis = LayoutAxis::Horizontal) : axis_(axis) {}

    [[nodiscard]] LayoutAxis axis() const noexcept { return axis_; }
    void SetAxis(LayoutAxis axis) noexcept { axis_ = axis; }
    [[nodiscard]] float spacing() const noexcept { return spacing_; }
    void SetSpacing(float spacing) noexcept { spacing_ = spacing; }
    [[nodiscard]] const LayoutPadding& padding() const noexcept { return padding_; }
    void SetPadding(const LayoutPadding& padding) noexcept { padding_ = padding; }
    [[nodiscard]] TextAnchor childAlignment() const noexcept { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) noexcept { childAlignment_ = alignment; }

    // Places the children now; needs the object to be made with a RectTransform.
    void Rebuild();

    void OnEnable() override;
    void LateUpdate() override;

  private:
    LayoutAxis axis_;
    float spacing_ = 0.f;
    LayoutPadding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace hexisle
