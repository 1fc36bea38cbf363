// The upgrade tables of the island as the shared records that hexes name, each level with the
// look its building takes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/island_data.hpp"
#include "world/upgrade_levels.hpp"

namespace hexisle {

using UpgradeTables = std::map<std::string, std::shared_ptr<const UpgradeLevels>, std::less<>>;

[[nodiscard]] UpgradeLevels MakeUpgradeLevels(const UpgradeTableData& table);
// By table name.
[[nodiscard]] UpgradeTables MakeUpgradeTables(const IslandData& island);

}  // namespace hexisle
