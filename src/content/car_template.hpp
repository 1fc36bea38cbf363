// The car of the island's tracks: a small wagon whose cargo display shows one box per resource
// kind, coloured as the pieces are, so a front-end that draws meshes shows what it carries.
#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/prefab.hpp"

namespace hexisle {

struct ResourcesContainer;

inline constexpr std::string_view kCarName = "Car";
inline constexpr std::string_view kCargoName = "Cargo";
// Seconds for one hex of rail.
inline constexpr float kCarSecondsPerHex = 0.8f;

[[nodiscard]] Prefab MakeCarTemplate(std::shared_ptr<const ResourcesContainer> resources,
                                     float cellSize);

}  // namespace hexisle
