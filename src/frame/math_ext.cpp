// Number rounding helpers.
#include "frame/math_ext.hpp"

#include <cmath>

namespace hexisle::MathExt {

float FloatRound(float value, int digits) noexcept {
    const float scale = std::pow(10.f, static_cast<float>(digits));
    // std::trunc and not a cast to int: a value beyond the int range stays defined.
    return std::trunc(value * scale) / scale;
}

}  // namespace hexisle::MathExt
