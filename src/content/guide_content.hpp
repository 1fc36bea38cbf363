// The first-minute guide's marker over the island.
#pragma once

#include <string_view>

namespace hexisle {

class Character;
class World;

inline constexpr std::string_view kGuideName = "Guide";
inline constexpr std::string_view kGuideMarkerName = "Marker";

// After the island's hexes; the marker follows the guide's target.
void AddGuide(World& world, Character& worker);

}  // namespace hexisle
