// Cache-line fetches for passes over many objects that lie far apart in memory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hexisle {

inline constexpr std::size_t kCacheLineBytes = 64;

// Asks for the line `line` lines past `address`. Always inlined: GCC takes a function made only
// of prefetches for one without effects and drops its calls.
[[gnu::always_inline]] inline void FetchLine(const void* address, std::size_t line = 0) noexcept {
    __builtin_prefetch(static_cast<const char*>(address) + line * kCacheLineBytes);
}

// Asks for every line the `bytes` bytes from `address` touch, counted from the first one's
// start, so a range beginning inside a line still has its last line asked for.
[[gnu::always_inline]] inline void FetchBytes(const void* address, std::size_t bytes) noexcept {
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(address);
    for (std::uintptr_t line = begin & ~(kCacheLineBytes - 1); line < begin + bytes;
         line += kCacheLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Asks for every line of [begin, end).
[[gnu::always_inline]] inline void FetchRange(const void* begin, const void* end) noexcept {
    FetchBytes(begin, static_cast<std::size_t>(static_cast<const char*>(end) -
                                               static_cast<const char*>(begin)));
}

}  // namespace hexisle
