// The island's tracks in the scene: one object per track under "Tracks", with its rail pieces
// laid over the hex centres of its path, its car holder and its Tracks, wired to the hexes.
#pragma once

#include <memory>
#include <string_view>

#include "content/island_data.hpp"

namespace hexisle {

class World;
struct ResourcesContainer;

inline constexpr std::string_view kTracksName = "Tracks";
inline constexpr std::string_view kForCarName = "ForCar";

// Built after the island's hexes, which it finds by scene path. Throws IslandFileError for a
// track the loader would have refused.
void AddIslandTracks(World& world, const IslandData& island,
                     std::shared_ptr<const ResourcesContainer> resources);

}  // namespace hexisle
