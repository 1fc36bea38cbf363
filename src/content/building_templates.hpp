// The buildings of the island: one template per building kind of the data, with its stock, its
// production, its two sellers and their world-space buttons; and the sites waiting on unbought
// hexes. Each kind of building part has its own function, so converters, shops and tracks can
// add theirs beside them.
#pragma once

#include <memory>

#include "content/figure_models.hpp"
#include "content/island_data.hpp"
#include "content/resource_templates.hpp"
#include "content/scene_sounds.hpp"
#include "platform/render/model.hpp"
#include "platform/scene/prefab.hpp"
#include "world/build_empty_config.hpp"
#include "world/builds_container.hpp"

namespace hexisle {

class Build;
class GameObject;

struct BuildingTemplates {
    std::shared_ptr<const BuildsContainer> builds;
    std::shared_ptr<const HexBuildEmptyConfig> sites;
};

// What every building part is built from; kept by value in the template, which builds later.
struct BuildingKit {
    BuildingTemplateData data;
    float cellSize = 1.f;
    std::shared_ptr<const ResourcesContainer> resources;
    SceneSounds sounds;
    // Shared by every building of the kind, so that one draw shows them all.
    std::shared_ptr<const Model> model;
    std::shared_ptr<const FigureParts> figure;
};

// Names of the parts that scripted play and tests reach by scene path.
inline constexpr std::string_view kSitePanelName = "SitePanel";
inline constexpr std::string_view kUpgradePanelName = "UpgradePanel";
inline constexpr std::string_view kStockLabelName = "StockLabel";

[[nodiscard]] BuildingTemplates MakeBuildingTemplates(const IslandData& island,
                                                      const ResourceTemplates& resources,
                                                      const SceneSounds& sounds);

// The parts, each onto a building root that already carries its Build.
void AddBuildingLook(GameObject& root, const BuildingKit& kit);
void AddStock(GameObject& root, const BuildingKit& kit);
void AddGenerator(GameObject& root, const BuildingKit& kit);
void AddSiteSeller(GameObject& root, const BuildingKit& kit);
void AddUpgradeSeller(GameObject& root, const BuildingKit& kit);
void AddBoostEffect(GameObject& root, const BuildingKit& kit);

}  // namespace hexisle
