// FigurePose: how the figure's parts stand for an animator state at a moment of it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "world/resource_type.hpp"

namespace hexisle {

// Angles in degrees about each part's own joint. Arms and legs swing about x, positive
// forwards (towards the figure's face); the torso leans forwards about x and twists about y.
struct FigurePose {
    float lift = 0.f;  // of the torso, in figure units: a breath, a bounce, a crouch
    float lean = 0.f;
    float twist = 0.f;
    std::array<float, 2> arms{};  // right, left
    std::array<float, 2> legs{};  // right, left
    float armSpread = 0.f;        // both arms out to the sides
    std::optional<WorkerAnim> tool;

    friend bool operator==(const FigurePose&, const FigurePose&) = default;
};

// The pose for the state `state` (the figure's animator names: "Idle", "Move", "Mining" and the
// work states) at `cycle`, the state's normalized time with whole cycles, and `seconds` played.
// A walk takes one stride per cycle; a work lands its stroke at half a cycle, as the stroke
// event does. An unknown state stands idle.
[[nodiscard]] FigurePose PoseFor(std::string_view state, float cycle, float seconds) noexcept;

}  // namespace hexisle
