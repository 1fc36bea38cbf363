// An axis-aligned rectangle: lower-left corner and size, y up, as interface maths uses it.
#pragma once

#include <glm/glm.hpp>

namespace hexisle {

struct Rect {
    glm::vec2 position{0.f};  // lower-left corner
    glm::vec2 size{0.f};

    [[nodiscard]] static constexpr Rect MinMax(glm::vec2 min, glm::vec2 max) noexcept {
        return {min, max - min};
    }

    [[nodiscard]] constexpr glm::vec2 min() const noexcept { return position; }
    [[nodiscard]] constexpr glm::vec2 max() const noexcept { return position + size; }
    [[nodiscard]] constexpr glm::vec2 center() const noexcept { return position + size * 0.5f; }
    [[nodiscard]] constexpr float width() const noexcept { return size.x; }
    [[nodiscard]] constexpr float height() const noexcept { return size.y; }

    // Edges count as inside, so a point on the border between two rectangles hits both.
    [[nodiscard]] constexpr bool Contains(glm::vec2 point) const noexcept {
        const glm::vec2 lo = glm::min(min(), max());
        const glm::vec2 hi = glm::max(min(), max());
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) noexcept = default;
};

}  // namespace hexisle
