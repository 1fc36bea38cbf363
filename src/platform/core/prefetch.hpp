// Cache-line fetches for passes over many objects that lie far apart in memory.
#pragma once

#include <cstddef>

namespace hexisle {

inline constexpr std::size_t kCacheLineBytes = 64;

// Asks for the line `line` lines past `address`. Always inlined: GCC takes a function made only
// of prefetches for one without effects and drops its calls.
[[gnu::always_inline]] inline void FetchLine(const void* address, std::size_t line = 0) noexcept {
    __builtin_prefetch(static_cast<const char*>(address) + line * kCacheLineBytes);
}

// Asks for every line of the `bytes` bytes from `address`.
[[gnu::always_inline]] inline void FetchBytes(const void* address, std::size_t bytes) noexcept {
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLineBytes)
        __builtin_prefetch(static_cast<const char*>(address) + offset);
}

}  // namespace hexisle
