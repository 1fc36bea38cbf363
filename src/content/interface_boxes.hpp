// Small builders shared by the content files that lay out interface panels.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/display/screen.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

// Every screen canvas is laid out for the screen's layout side; smaller and denser screens
// scale the canvas.
inline constexpr float kLayoutShortSide = Screen::kLayoutShortSide;

// Only for objects created with a RectTransform, as every interface part here is.
[[nodiscard]] inline RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

// A rectangle of `size` under `parent`, placed at `at` from its anchor.
inline GameObject& Box(GameObject& parent, std::string_view name, glm::vec2 size, glm::vec2 at) {
    GameObject& box =
        parent.world().CreateObject<RectTransform>(std::string(name), &parent.transform());
    RectOf(box).SetSizeDelta(size);
    RectOf(box).SetAnchoredPosition(at);
    return box;
}

}  // namespace hexisle
