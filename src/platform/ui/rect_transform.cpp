// Rectangle maths over the parent chain, and the re-anchoring that keeps children in place.
#include "platform/ui/rect_transform.hpp"

#include <utility>
#include <vector>

namespace hexisle {

// Works out rectangles from anchors, pivot and size delta, asking each parent for its own
// rectangle in turn. Nothing is cached, so a changed field shows in the next call, but local
// positions are stored and do not follow by themselves. The setters therefore make their changes
// through ChangeKeepingAnchors, which notes the anchored offsets first and restores them
// afterwards.
Rect RectTransform::parentRect() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent()))
        return parentRect->rect();
    return {};
}

Rect RectTransform::rect() const {
    return RectWithin(parentRect());
}

Rect RectTransform::RectWithin(const Rect& parent) const noexcept {
    // In a parent 800 wide, anchors 0.25 and 0.75 with a delta of -20 give 380; with pivot 0.5 the
    // rectangle then starts at -190.
    const glm::vec2 size = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_ * size, size};
}

glm::vec2 RectTransform::AnchorReference() const {
    const Rect outer = parentRect();
    return outer.position + outer.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec2 local = AnchorReference() + position;
    SetLocalPosition({local, localPosition().z});
}

void RectTransform::ChangeKeepingAnchors(bool keepOwn, const std::function<void()>& change) {
    struct Kept {
        RectTransform* node;
        glm::vec2 anchored;
        glm::vec2 reference;
    };
    std::vector<Kept> kept;
    auto keep = [&](RectTransform& node) {
        // Must be read before the change runs, since the offset only has meaning against the old
        // reference point.
        const glm::vec2 reference = node.AnchorReference();
        kept.push_back({&node, glm::vec2(node.localPosition()) - reference, reference});
    };
    auto collect = [&](auto&& self, RectTransform& node) -> void {
        // The walk stops at a child that is not a rectangle: anything below it sees a parent of
        // size zero, so its reference point cannot move.
        for (Transform* child : node.children())
            if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
                keep(*childRect);
                self(self, *childRect);
            }
    };
    if (keepOwn)
        keep(*this);
    collect(collect, *this);
    change();
    // Parents come before their children, so each child is placed in its parent's new rectangle.
    // Untouched ones are left alone: re-adding the offset would let rounding creep in.
    for (const Kept& k : kept)
        if (k.node->AnchorReference() != k.reference)
            k.node->SetAnchoredPosition(k.anchored);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    if (anchor != anchorMin_)
        ChangeKeepingAnchors(true, [&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    if (anchor != anchorMax_)
        ChangeKeepingAnchors(true, [&] { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_)
        return;
    ChangeKeepingAnchors(true, [&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    // The size stays, but the local rectangle shifts: at size 100, going from pivot 0.5 to 0 turns
    // -50..50 into 0..100, and child rectangles must shift with it.
    if (pivot != pivot_)
        ChangeKeepingAnchors(true, [&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    // The own anchored position does not depend on the own size; only the children move.
    if (sizeDelta != sizeDelta_)
        ChangeKeepingAnchors(false, [&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetSize(glm::vec2 size) {
    // Under anchors 0 and 1 in a parent 800 wide, a size of 300 stores -500. Only the delta is
    // kept, so a later change of the parent still stretches the result.
    SetSizeDelta(size - parentRect().size * (anchorMax_ - anchorMin_));
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.min(), 0.f}), TransformPoint({r.min().x, r.max().y, 0.f}),
            TransformPoint({r.max(), 0.f}), TransformPoint({r.max().x, r.min().y, 0.f})};
}

}  // namespace hexisle
