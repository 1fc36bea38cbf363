// Number rounding helpers.
#pragma once

namespace hexisle::MathExt {

// value · 10^digits truncated toward zero, divided by 10^digits, in single precision:
// FloatRound(1.239f, 2) is 1.23f and FloatRound(-1.239f, 2) is -1.23f.
[[nodiscard]] float FloatRound(float value, int digits) noexcept;

}  // namespace hexisle::MathExt
