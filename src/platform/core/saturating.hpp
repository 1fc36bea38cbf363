// Integer sums and products that stop at the type's limits instead of wrapping: coin balances and
// stock counts grow for as long as a game is played.
#pragma once

#include <concepts>
#include <limits>

namespace hexisle {

template <std::integral T>
[[nodiscard]] constexpr T SaturatingAdd(T a, T b) noexcept {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
[[nodiscard]] constexpr T SaturatingMul(T a, T b) noexcept {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace hexisle
