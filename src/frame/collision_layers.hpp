// The bridge from collision layer names to a bit mask, for InjectLayerMask marks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace hexisle {

class World;

// Bit n set for each name that is layer n of the world's physics layer table; unknown names,
// and every name in a world without physics, add nothing.
[[nodiscard]] std::int32_t CollisionLayerMask(const World& world,
                                              std::initializer_list<std::string_view> layerNames);

}  // namespace hexisle
