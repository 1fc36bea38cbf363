// Declutter: places world labels so that none overlaps another, by priority.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace hexisle {

// A rectangle in window points, `lo` its upper left.
struct LabelBox {
    glm::vec2 lo{0.f};
    glm::vec2 hi{0.f};

    [[nodiscard]] bool Overlaps(const LabelBox& other) const noexcept {
        return lo.x < other.hi.x && other.lo.x < hi.x && lo.y < other.hi.y && other.lo.y < hi.y;
    }
};

struct LabelCandidate {
    LabelBox box;
    int priority = 0;
    bool movable = false;
    float depth = 0.f;  // nearer wins among equals
};

struct PlacedLabel {
    std::size_t candidate = 0;  // index into the candidates given
    LabelBox box;               // where it goes; moved for a movable label
};

// Higher priority first, nearer first among equals; a label that meets an obstacle or one
// placed before tries, when movable, a few steps of its own height above and then below, and is
// left out when none is free. The result is in placing order.
[[nodiscard]] std::vector<PlacedLabel> Declutter(std::span<const LabelCandidate> candidates,
                                                 std::span<const LabelBox> obstacles);

}  // namespace hexisle
