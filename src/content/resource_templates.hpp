// The resource pieces of the island: one pooled template per resource kind, the pool groups
// that hold them, and the table of pools by type that stocks and generators take pieces from.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/island_data.hpp"
#include "content/scene_sounds.hpp"
#include "frame/pool_group.hpp"
#include "platform/scene/prefab.hpp"
#include "production/resources_container.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

struct ResourceTemplates {
    std::vector<std::shared_ptr<const PoolGroup>> poolGroups;  // the PoolManager's groups
    std::shared_ptr<const ResourcesContainer> container;       // a pool reference per type
    std::vector<Prefab> pieces;                                // in data order: Allreses
    std::array<Prefab, kResourceTypeCount> byType{};           // empty where the data has none
};

inline constexpr float kPieceRadius = 0.2f;

// Pieces named in no pool group go to a group of their own, so every piece has a pool.
[[nodiscard]] ResourceTemplates MakeResourceTemplates(const IslandData& island,
                                                      const SceneSounds& sounds);

}  // namespace hexisle
