// The physics' carrier filter: one bit of 64 per object with a tracked body, by its address.
#pragma once

#include <bit>
#include <cstdint>

namespace hexisle {

class GameObject;

// The high bits of a Fibonacci product: objects sit at a near-fixed stride of addresses.
[[nodiscard]] inline std::uint64_t CarrierBitOf(const GameObject* object) noexcept {
    const auto address = std::bit_cast<std::uintptr_t>(object);
    return std::uint64_t{1} << (((address >> 4) * 0x9E3779B97F4A7C15ull) >> 58);
}

}  // namespace hexisle
