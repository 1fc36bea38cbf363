// A small island written in code for the scene tests: two regions, a farm for sale beside the
// bought home hex, a mill without a building, a closed forest and an inert rock.
//
//   Mill(-1,0)  Home(0,0)  Farm(1,0)  Woods(2,0)
//          Rock(0,1)
#pragma once

#include <string>
#include <utility>

#include "content/island_data.hpp"

namespace hexisle::content_test {

// The farm hex, its site and the level at index 1 add up to 90, so the starting coins cover all
// three with 10 left.
inline constexpr std::int32_t kStartCoins = 100;
inline constexpr std::int32_t kFarmPrice = 10;
inline constexpr std::int32_t kFarmSitePrice = 50;
inline constexpr std::int32_t kWheatCoins = 2;
inline constexpr float kFarmPeriod = 2.f;
inline constexpr std::int32_t kSecondLevelPrice = 30;
// One height per upgrade level, picked by index; it needs at least as many entries as there are
// level costs below.
inline constexpr float kLevelHeights[] = {0.6f, 0.9f, 1.2f};

// Sets only what every hex here needs and leaves the other fields at their defaults. An empty
// region makes the hex inert.
inline HexData HexAt(std::string name, int q, int r, std::string region, HexType hexType,
                     HexState state) {
    HexData hex;
    hex.name = std::move(name);
    hex.q = q;
    hex.r = r;
    hex.region = std::move(region);
    hex.hexType = hexType;
    hex.hexState = state;
    return hex;
}

inline IslandData SmallIsland() {
    IslandData island;
    island.source = "small island";
    island.startCoins = kStartCoins;
    RegionData meadow;
    meadow.name = "Meadow";
    // Regions are linked by name, so this has to match the second region's name exactly.
    meadow.successors = {"Forest"};
    meadow.opened = true;
    RegionData forest;
    forest.name = "Forest";
    forest.cameraPoint = {3.f, 0.f, 0.f};
    island.regions = {meadow, forest};

    HexData farm = HexAt("Farm", 1, 0, "Meadow", HexType::State_Farm, HexState::Close);
    farm.buildType = BuildType::Generator;
    farm.timePurchase = 1.f;
    farm.costPurchase = kFarmPrice;
    farm.costBuildPurchase = kFarmSitePrice;
    // Names the upgrade table, not the hex, although both are called "Farm". The woods use the
    // same table.
    farm.upgrades = "Farm";
    // Gets no build type and no upgrade table, which is what leaves it without a building.
    HexData mill = HexAt("Mill", -1, 0, "Meadow", HexType::State_Wood, HexState::Close);
    mill.costPurchase = 15;
    HexData woods = HexAt("Woods", 2, 0, "Forest", HexType::State_Wood, HexState::Hided);
    woods.buildType = BuildType::Generator;
    woods.costPurchase = 20;
    woods.upgrades = "Farm";
    island.hexes = {HexAt("Home", 0, 0, "Meadow", HexType::State_Farm, HexState::Open), farm, mill,
                    woods, HexAt("Rock", 0, 1, "", HexType::none, HexState::Close)};

    UpgradeTableData table;
    table.name = "Farm";
    for (const std::int32_t cost : {5, kSecondLevelPrice, 60}) {
        UpgradeLevelData level;
        level.costPurchase = cost;
        level.timeAutoMining = kFarmPeriod;
        // The table's size before the push is the index of the level being made: cost 5 gets 0.6,
        // 30 gets 0.9 and 60 gets 1.2.
        level.shape.size.y = kLevelHeights[table.levels.size()];
        table.levels.push_back(level);
    }
    island.upgradeTables = {table};

    BuildingTemplateData wheatField;
    wheatField.name = "Wheat Field";
    wheatField.hexType = HexType::State_Farm;
    wheatField.buildType = BuildType::Generator;
    wheatField.produces = ResourceType::Wheat;
    // Copied after the build type is set, so the sawmill is a generator too and only the fields
    // that differ are replaced.
    BuildingTemplateData sawmill = wheatField;
    sawmill.name = "Sawmill";
    sawmill.hexType = HexType::State_Wood;
    sawmill.produces = ResourceType::Lumber;
    island.buildings = {wheatField, sawmill};

    island.resources = {{ResourceType::Coin, "Coin", 1},
                        {ResourceType::Wheat, "Wheat", kWheatCoins},
                        {ResourceType::Lumber, "Lumber", 3}};
    island.poolGroups = {{"Pieces", 2, false, {"Coin", "Wheat", "Lumber", "FloatingText"}}};
    // Four steps for speed and four for capacity, as many as the store below has costs for each.
    island.worker.speed = {5.f, 6.f, 7.f, 8.f};
    island.worker.MaxCountResInventory = {10, 15, 20, 25};
    return island;
}

// The mill, for sale beside the home hex, carries the store.
inline IslandData StoreIsland() {
    // Everything but the store equals the small island. The store finds its hex by coordinates, so
    // [-1, 0] has to follow the mill if it moves.
    IslandData island = SmallIsland();
    island.store = Json::parse(
        R"({"hex": [-1, 0], "speedCosts": [10, 20, 40, 80], "capacityCosts": [15, 30, 60, 120]})");
    return island;
}

}  // namespace hexisle::content_test
