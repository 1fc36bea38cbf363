// Upgrade tables: designer levels into the records the hexes and sellers read.
#include "content/upgrade_tables.hpp"

#include "content/shape_mesh.hpp"

namespace hexisle {

// Copies designer levels into runtime records, keeping their order so that a level's index is the
// same in both, and builds the mesh for each level's shape on the way. MakeUpgradeTables does this
// for the whole island and files the results by table name.
UpgradeLevels MakeUpgradeLevels(const UpgradeTableData& table) {
    UpgradeLevels levels;
    levels.upgrades.reserve(table.levels.size());
    for (const UpgradeLevelData& level : table.levels) {
        UpgradeStats stats;
        stats.costPurchase = level.costPurchase;
        stats.timeConverting = level.timeConverting;
        stats.timeMining = level.timeMining;
        stats.timeAutoMining = level.timeAutoMining;
        stats.timeTransferResource = level.timeTransferResource;
        stats.maxResForCar = level.maxResForCar;
        stats.convertK = level.convertK;
        stats.meshUpgradePoint = ShapeMesh(level.shape);
        levels.upgrades.push_back(std::move(stats));
    }
    return levels;
}

// The tables are handed out as shared pointers to const, so holders share one copy that they
// cannot change. If a name repeats, emplace keeps the first table.
UpgradeTables MakeUpgradeTables(const IslandData& island) {
    UpgradeTables tables;
    for (const UpgradeTableData& table : island.upgradeTables)
        tables.emplace(table.name, std::make_shared<const UpgradeLevels>(MakeUpgradeLevels(table)));
    return tables;
}

}  // namespace hexisle
