// What the game scene is built from besides its objects: the island's data with the shared
// records and templates made from it once, so every load of the scene reuses them.
#pragma once

#include <memory>
#include <vector>

#include "content/building_templates.hpp"
#include "content/island_data.hpp"
#include "content/resource_templates.hpp"
#include "content/scene_sounds.hpp"
#include "content/upgrade_tables.hpp"
#include "platform/scene/prefab.hpp"

namespace hexisle {

struct SceneAssets {
    std::shared_ptr<const IslandData> island;
    SceneSounds sounds;
    UpgradeTables upgradeTables;
    ResourceTemplates resources;
    BuildingTemplates buildings;
    Prefab floatingText;
    Prefab hexOpenFx;
    // By HexType number, then the coin piece: what the worker mines beside each kind of hex.
    std::vector<Prefab> minedPieces;
};

// Throws std::invalid_argument for data the loader would have refused.
[[nodiscard]] std::shared_ptr<const SceneAssets> MakeSceneAssets(
    std::shared_ptr<const IslandData> island);

}  // namespace hexisle
