// The small island with two kit sites beside the bought home hex: a bakery whose kit lies on the
// farm, and a lodge (a shop of the wood kind) whose kit lies on the mill.
//
//          Bakery(0,-1)
//   Mill(-1,0)  Home(0,0)  Farm(1,0)  Woods(2,0)
//     Lodge(-1,1)  Rock(0,1)
#pragma once

#include <string>

#include "content/small_island.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle::content_test {

inline constexpr std::int32_t kKitSitePrice = 10;
inline constexpr std::int32_t kBakeryPrice = 20;
inline constexpr const char* kBakeryPath = "Meadow/Bakery";
inline constexpr const char* kLodgePath = "Meadow/Lodge";
inline constexpr const char* kBakeryKitPath = "Kits/Kit_Bakery";
inline constexpr const char* kLodgeKitPath = "Kits/Kit_Lodge";
inline constexpr const char* kBakeryButton = "Island/Meadow/Bakery/Build/Bakery/SitePanel/Button";

inline HexData KitSite(std::string name, int q, int r, HexType hexType, BuildType buildType) {
    HexData site = HexAt(std::move(name), q, r, "Meadow", hexType, HexState::Close);
    site.buildType = buildType;
    site.timePurchase = 1.f;
    site.costPurchase = kKitSitePrice;
    site.costBuildPurchase = kBakeryPrice;
    site.upgrades = "Farm";
    return site;
}

inline IslandData KitIsland() {
    IslandData island = SmallIsland();
    island.hexes[1].timePurchase = 1.f;  // the farm
    island.hexes.insert(island.hexes.begin() + 3,
                        {KitSite("Bakery", 0, -1, HexType::State_Farm, BuildType::Converter),
                         KitSite("Lodge", -1, 1, HexType::State_Wood, BuildType::Shop)});
    BuildingTemplateData bakery;
    bakery.name = "Bakery";
    bakery.hexType = HexType::State_Farm;
    bakery.buildType = BuildType::Converter;
    bakery.accepts = ResourceType::Wheat;
    bakery.produces = ResourceType::Bread;
    BuildingTemplateData lodge;
    lodge.name = "Lodge Shop";
    lodge.hexType = HexType::State_Wood;
    lodge.buildType = BuildType::Shop;
    lodge.accepts = ResourceType::Lumber;
    lodge.produces = ResourceType::Lumber;
    island.buildings.push_back(bakery);
    island.buildings.push_back(lodge);
    island.resources.push_back({ResourceType::Bread, "Bread", 4});
    island.poolGroups[0].members.insert(island.poolGroups[0].members.begin(), "Bread");
    island.kits = {{0, -1, 1, 0}, {-1, 1, -1, 0}};
    return island;
}

[[nodiscard]] inline glm::vec3 CellCentre(int q, int r) {
    return HexCellCentre(q, r, 1.f);
}

}  // namespace hexisle::content_test
