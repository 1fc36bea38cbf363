// MixBits: a small integer hash that scatters neighbouring seeds, for looks chosen by seed.
#pragma once

#include <cstdint>

namespace hexisle {

[[nodiscard]] constexpr std::uint32_t MixBits(std::uint32_t x) noexcept {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace hexisle
