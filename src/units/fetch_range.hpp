// FetchRange: asks for every cache line a range of memory touches, for the start-up passes that
// reach the memory of units a few units ahead of the one they work on.
#pragma once

#include <cstdint>

#include "platform/core/prefetch.hpp"

namespace hexisle {

// Counted from the range's first line, so a range that begins inside a line still has its last
// line asked for. Only addresses are formed. Always inlined: GCC takes a function made only of
// prefetches for one without effects and drops its calls.
[[gnu::always_inline]] inline void FetchRange(const void* begin, const void* end) noexcept {
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end);
    for (std::uintptr_t line = reinterpret_cast<std::uintptr_t>(begin) & ~(kCacheLineBytes - 1);
         line < last; line += kCacheLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace hexisle
