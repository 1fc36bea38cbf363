// The stand-in for a showing advertisement: a card over the whole game with what is showing,
// the seconds until it closes and a close button; where its parts lie, for drawing and taps.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/color.hpp"
#include "platform/services/ad_types.hpp"

struct ImDrawList;
struct ImFont;

namespace hexisle {

// Window points, origin top left: the rectangles of one frame's placeholder.
struct AdPlaceholderLayout {
    glm::vec2 cardMin{0.f};
    glm::vec2 cardMax{0.f};
    glm::vec2 closeMin{0.f};
    glm::vec2 closeMax{0.f};

    [[nodiscard]] static AdPlaceholderLayout ForWindow(glm::vec2 window) noexcept;
    [[nodiscard]] bool OnClose(glm::vec2 point) const noexcept;
};

// The card's labels, drawn in this colour on its dark face.
inline constexpr Color kAdPlaceholderText{1.f, 1.f, 1.f, 1.f};

// Covers the whole window, as a phone's ad covers the game. `font` none uses ImGui's own.
void PaintAdPlaceholder(const AdPlaceholder& shown, glm::vec2 window, ImFont* font,
                        ImDrawList& list);

}  // namespace hexisle
