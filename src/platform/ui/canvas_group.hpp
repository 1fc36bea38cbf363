// CanvasGroup: fades, locks or lets the pointer through a whole interface subtree at once.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

class Transform;

// Groups combine down the tree: alphas multiply, and any group above that is not interactable
// (or lets the pointer through) makes the whole subtree so.
class CanvasGroup : public Behaviour {
  public:
    [[nodiscard]] float alpha() const noexcept { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha) noexcept;
    [[nodiscard]] bool interactable() const noexcept { return interactable_; }
    void SetInteractable(bool interactable) noexcept { interactable_ = interactable; }
    [[nodiscard]] bool blocksRaycasts() const noexcept { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) noexcept { blocksRaycasts_ = blocks; }

    // The combined values of the enabled groups at and above `node`.
    [[nodiscard]] static float AlphaAt(const Transform& node);
    [[nodiscard]] static bool InteractableAt(const Transform& node);
    [[nodiscard]] static bool BlocksRaycastsAt(const Transform& node);

  private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace hexisle
