// SaveMap.HexData records from the island's hexes, kits, decorations and upgrade tables.
#include "editor/map_description.hpp"

#include <algorithm>
#include <string>

#include "content/island_names.hpp"

namespace hexisle {
namespace {

// Turns the loaded island into one Json record per hex, joining data the island keeps in separate
// lists. DescribeMap walks the hexes in order, and HexDescription searches the kits and the placed
// decorations by coordinates. LevelOf finds the upgrade table by the hex's table name and gives a
// pointer into the island, or null when no table has that name or currentLevel lies outside its
// levels.
const UpgradeLevelData* LevelOf(const IslandData& island, const HexData& hex) {
    const auto table =
        std::find_if(island.upgradeTables.begin(), island.upgradeTables.end(),
                     [&hex](const UpgradeTableData& t) { return t.name == hex.upgrades; });
    if (table == island.upgradeTables.end() || hex.currentLevel < 0 ||
        static_cast<std::size_t>(hex.currentLevel) >= table->levels.size())
        return nullptr;
    return &table->levels[static_cast<std::size_t>(hex.currentLevel)];
}

Json HexDescription(const IslandData& island, const HexData& hex) {
    Json resource = Json::array({hex.q, hex.r});
    // The hex's own coordinates stand unless a kit is for it. The loop runs to the end, so of
    // several kits for one hex the last one counts.
    for (const KitData& kit : island.kits)
        if (kit.q == hex.q && kit.r == hex.r)
            resource = Json::array({kit.onQ, kit.onR});
    const bool haveProps = std::any_of(
        island.props.begin(), island.props.end(),
        [&hex](const PlacedPropData& prop) { return prop.q == hex.q && prop.r == hex.r; });
    const UpgradeLevelData* level = LevelOf(island, hex);
    // Reads whichever timing the member pointer names; a hex with no level found gets 1.0 for all
    // three timings.
    const auto time = [level](float UpgradeLevelData::*field) {
        return level ? static_cast<double>(level->*field) : 1.0;
    };
    // The keys are matched by kHexDataOrder in island_file_format.cpp, so a change here has to be
    // made there too. costResource carries the price of the building, and haveTrash is false for
    // every hex.
    return {{"coord", Json::array({hex.q, hex.r})},
            {"type", std::string(NameOf(hex.hexType))},
            {"state", std::string(NameOf(hex.hexState))},
            {"hexCoordRes", std::move(resource)},
            {"haveProps", haveProps},
            {"haveBuildings", hex.buildType != BuildType::none},
            {"haveTrash", false},
            {"timeConverting", time(&UpgradeLevelData::timeConverting)},
            {"timeMining", time(&UpgradeLevelData::timeMining)},
            {"timeAutoMinig", time(&UpgradeLevelData::timeAutoMining)},
            {"timePurchase", static_cast<double>(hex.timePurchase)},
            {"costPurchase", hex.costPurchase},
            {"costResource", hex.costBuildPurchase},
            {"build_type", std::string(NameOf(hex.buildType))}};
}

}  // namespace

Json DescribeMap(const IslandData& island) {
    Json hexDatas = Json::array();
    for (const HexData& hex : island.hexes)
        hexDatas.push_back(HexDescription(island, hex));
    return {{"hexDatas", std::move(hexDatas)}};
}

}  // namespace hexisle
