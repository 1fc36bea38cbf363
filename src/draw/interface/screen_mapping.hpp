// Between window points (origin top left, what SDL and ImGui use) and the game's screen pixels
// (the screen's resolution, origin bottom left).
#pragma once

#include <glm/glm.hpp>

namespace hexisle {

struct ScreenMapping {
    glm::vec2 resolution{1280.f, 720.f};  // the game's screen pixels
    glm::vec2 window{1280.f, 720.f};      // window points

    [[nodiscard]] glm::vec2 ToScreen(glm::vec2 windowPoint) const noexcept {
        const glm::vec2 scale = resolution / window;
        return {windowPoint.x * scale.x, (window.y - windowPoint.y) * scale.y};
    }
    [[nodiscard]] glm::vec2 ToWindow(glm::vec2 screenPoint) const noexcept {
        const glm::vec2 scale = window / resolution;
        return {screenPoint.x * scale.x, window.y - screenPoint.y * scale.y};
    }
    // Screen pixels per window point, vertically: how text sizes carry over.
    [[nodiscard]] float windowPointsPerPixel() const noexcept { return window.y / resolution.y; }
};

}  // namespace hexisle
