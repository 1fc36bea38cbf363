// RectTransform: a transform that is also a rectangle placed by anchors in its parent's rectangle.
#pragma once

#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "platform/scene/transform.hpp"
#include "platform/ui/rect.hpp"

namespace hexisle {

// Made with `world.CreateObject<RectTransform>(name, parent)`.
//
// Anchors are fractions of the parent's rectangle (0,0 lower left, 1,1 upper right); a pair that
// differs on an axis stretches with the parent. The rectangle's own size is the anchors' span
// plus `sizeDelta`; `pivot` (a fraction of the own rectangle) is the point that sits at the local
// position and that rotation and scale turn about. `anchoredPosition` is the pivot's offset from
// the anchors' reference point (the anchors blended by the pivot).
//
// The local position stays the single truth, so tweens and plain transform code move rectangles
// like any object; every setter here that moves a rectangle keeps the anchored positions of the
// rectangles below it. A parent that is not a RectTransform counts as a rectangle of size zero.
class RectTransform : public Transform {
  public:
    [[nodiscard]] glm::vec2 anchorMin() const noexcept { return anchorMin_; }
    [[nodiscard]] glm::vec2 anchorMax() const noexcept { return anchorMax_; }
    [[nodiscard]] glm::vec2 pivot() const noexcept { return pivot_; }
    [[nodiscard]] glm::vec2 sizeDelta() const noexcept { return sizeDelta_; }
    [[nodiscard]] glm::vec2 anchoredPosition() const;

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);
    void SetAnchoredPosition(glm::vec2 position);
    // Sets the size delta so the rectangle gets this size under the current anchors.
    void SetSize(glm::vec2 size);

    // The rectangle in local space: the pivot sits at the origin.
    [[nodiscard]] Rect rect() const;
    // The same for a given parent rectangle, so a walk down the tree need not climb back up.
    [[nodiscard]] Rect RectWithin(const Rect& parent) const noexcept;
    // Lower left, upper left, upper right, lower right, in world space.
    [[nodiscard]] std::array<glm::vec3, 4> GetWorldCorners() const;

    // The parent's rectangle in the parent's local space (zero size without a rectangle parent).
    [[nodiscard]] Rect parentRect() const;

  private:
    [[nodiscard]] glm::vec2 AnchorReference() const;
    // Runs `change`, then puts this rectangle (when `keepOwn`) and every rectangle below it back
    // at its anchored position.
    void ChangeKeepingAnchors(bool keepOwn, const std::function<void()>& change);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f};
};

}  // namespace hexisle
