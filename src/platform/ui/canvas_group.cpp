// Walks up the tree to combine the canvas groups above a node.
#include "platform/ui/canvas_group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.hpp"

namespace hexisle {
namespace {

// Combines the settings of the canvas groups from a node up to its root. The three lookups share
// this walk, each folding the groups into a start value that also serves as the answer when there
// are none; a disabled group is skipped and changes nothing.
template <class Visit>
void ForEachGroupAbove(const Transform& node, Visit&& visit) {
    for (const Transform* t = &node; t; t = t->parent())
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->isActiveAndEnabled())
                visit(*group);
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) noexcept {
    // NaN would pass through the clamp, so it becomes fully opaque.
    alpha_ = std::isnan(alpha) ? 1.f : std::clamp(alpha, 0.f, 1.f);
}

// Two nested groups at 0.5 give 0.25.
float CanvasGroup::AlphaAt(const Transform& node) {
    float alpha = 1.f;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Transform& node) {
    bool interactable = true;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) {
        interactable = interactable && group.interactable();
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform& node) {
    bool blocks = true;
    ForEachGroupAbove(node,
                      [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts(); });
    return blocks;
}

}  // namespace hexisle
