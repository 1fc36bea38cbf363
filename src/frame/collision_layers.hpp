// The bridge from collision layer names to a bit mask, for InjectLayerMask marks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace hexisle {

// Bit n set for each name that is layer n; unknown names add nothing.
[[nodiscard]] std::int32_t CollisionLayerMask(std::initializer_list<std::string_view> layerNames);

}  // namespace hexisle
