// Row and column placement of child rectangles inside the padded rectangle of the group.
#include "platform/ui/layout_group.hpp"

#include <stdexcept>
#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

// Lines up the group's active child rectangles in one pass over a single axis index, so rows and
// columns share the code. Rebuild measures the whole run first, places it in the padded area by
// the alignment, then walks a cursor from child to child. OnEnable and LateUpdate both call it, so
// positions written to these children elsewhere last only until the next pass.
void LayoutGroup::Rebuild() {
    auto* group = dynamic_cast<RectTransform*>(&transform());
    if (!group)
        throw std::logic_error("A LayoutGroup needs an object made with a RectTransform: " +
                               gameObject().ScenePath());
    std::vector<RectTransform*> items;
    for (Transform* child : group->children())
        if (auto* item = dynamic_cast<RectTransform*>(child);
            item && item->gameObject().activeSelf())
            items.push_back(item);
    if (items.empty())
        return;

    const Rect area = group->rect();
    const glm::vec2 contentMin = area.min() + glm::vec2(padding_.left, padding_.bottom);
    const glm::vec2 contentSize =
        area.size - glm::vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
    const int main = axis_ == LayoutAxis::Horizontal ? 0 : 1;
    const int cross = 1 - main;
    const glm::vec2 alignment{HorizontalFraction(childAlignment_),
                              VerticalFraction(childAlignment_)};

    // Spacing goes between children only: three of 100 with spacing 10 run to 320. The empty
    // return above keeps size() - 1 from wrapping.
    float runLength = spacing_ * static_cast<float>(items.size() - 1);
    for (const RectTransform* item : items)
        runLength += item->rect().size[main];
    // Rows fill from the left edge, columns from the top, so a column walks downwards.
    const float slack = contentSize[main] - runLength;
    // With 400 of room and a run of 320, a centred row starts 40 in. Negative slack means the run
    // overflows, away from the aligned side.
    float cursor = main == 0 ? contentMin.x + slack * alignment.x
                             : contentMin.y + contentSize.y - slack * (1.f - alignment.y);

    for (RectTransform* item : items) {
        const glm::vec2 size = item->rect().size;
        glm::vec2 lowerLeft;
        if (main == 0) {
            lowerLeft[main] = cursor;
            cursor += size[main] + spacing_;
        } else {
            cursor -= size[main];
            lowerLeft[main] = cursor;
            cursor -= spacing_;
        }
        lowerLeft[cross] =
            contentMin[cross] + (contentSize[cross] - size[cross]) * alignment[cross];
        // A child's local position is its pivot, so a lower left of 40, width 100 and pivot 0.5
        // give 90.
        const glm::vec2 pivotPoint = lowerLeft + size * item->pivot();
        item->SetLocalPosition({pivotPoint, item->localPosition().z});
    }
}

void LayoutGroup::OnEnable() {
    Rebuild();
}

void LayoutGroup::LateUpdate() {
    Rebuild();
}

}  // namespace hexisle
