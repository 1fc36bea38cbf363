// Names of tweens and the small enumerations that configure them.
#pragma once

#include <cstdint>

namespace hexisle {

// Names one tween or sequence; zero is none and a stale handle (ended, killed) is harmless.
struct TweenHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] constexpr bool IsNone() const noexcept { return generation == 0; }
    friend constexpr bool operator==(TweenHandle, TweenHandle) noexcept = default;
};

// How a tween with more than one loop starts its next loop.
enum class LoopType : std::uint8_t {
    Restart,  // jumps back to the start value
    Yoyo,     // plays backwards, then forwards again
};

// How a rotation tween reaches its target.
enum class RotateMode : std::uint8_t {
    Shortest,  // the shortest way between the two orientations
    FullTurn,  // through Euler angles, the whole given angle: 0 to 360 is one turn
};

// Loop count that never ends; such a tween never reports completion.
inline constexpr int kEndlessLoops = -1;

}  // namespace hexisle
