// Where text or laid-out children sit inside their rectangle: three rows by three columns.
#pragma once

namespace hexisle {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
[[nodiscard]] constexpr float HorizontalFraction(TextAnchor anchor) noexcept {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 bottom, 0.5 middle, 1 top.
[[nodiscard]] constexpr float VerticalFraction(TextAnchor anchor) noexcept {
    const int row = static_cast<int>(anchor) / 3;  // rows of three, from the top
    return 1.f - static_cast<float>(row) * 0.5f;
}

}  // namespace hexisle
