// The bounds an island file must keep. The loader refuses a file beyond them with the usual
// message, so the scene builder never meets more than it can build.
#pragma once

#include <cstddef>

namespace hexisle::island_limits {

// Memory and start-up time grow with every hex; a designer's island has a few hundred.
inline constexpr std::size_t kMaxHexes = 100000;

}  // namespace hexisle::island_limits
