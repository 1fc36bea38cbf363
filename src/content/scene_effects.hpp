// The island's short-lived effects: the floating "+N" text over a producing building and the
// burst where a hex opens, each leaving by itself.
#pragma once

#include <string_view>

#include "platform/scene/prefab.hpp"

namespace hexisle {

inline constexpr std::string_view kFloatingTextName = "FloatingText";
inline constexpr std::string_view kHexOpenFxName = "OpenFx";

// Back to the template instance pool a second after it shows.
[[nodiscard]] Prefab FloatingTextTemplate();
// Destroyed a second after it appears.
[[nodiscard]] Prefab HexOpenFxTemplate(float cellSize);

}  // namespace hexisle
