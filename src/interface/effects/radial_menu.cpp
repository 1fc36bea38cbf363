// RadialMenu: the circle layout of the active children.
#include "interface/effects/radial_menu.hpp"

#include <cmath>
#include <numbers>

#include "platform/scene/game_object.hpp"

namespace hexisle {

// Rebuilds the child list, then spaces the active children evenly in the local XY plane; inactive
// ones are listed but take no slot.
void RadialMenu::OnEnable() {
    butt.clear();
    std::vector<Transform*> shown;
    for (Transform* child : transform().children()) {
        butt.emplace_back(child->gameObject());
        if (child->gameObject().activeSelf())
            shown.push_back(child);
    }
    countChild = static_cast<std::int32_t>(butt.size());
    // With no active child this is infinity, which goes unused because the loop below does not
    // run.
    const float step = 2.f * std::numbers::pi_v<float> / static_cast<float>(shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const float angle = step * static_cast<float>(k);
        // Four children land at (0, 3), (3, 0), (0, -3) and (-3, 0).
        shown[k]->SetLocalPosition({kRadius * std::sin(angle), kRadius * std::cos(angle), 0.f});
    }
}

}  // namespace hexisle
