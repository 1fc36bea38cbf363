// UpgradeLevels: a building's table of upgrade levels, shared read-only by the hexes that name it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/mesh.hpp"

namespace hexisle {

// One level of the table; the defaults are those of a freshly created record.
struct UpgradeStats {
    std::int32_t costPurchase = 5;
    float timeConverting = 0.f;
    float timeMining = 0.f;
    float timeAutoMining = 0.f;
    float timeTransferResource = 1.f;
    std::int32_t maxResForCar = 20;
    std::int32_t convertK = 0;
    Mesh meshUpgradePoint;
};

// Index = upgrade level: 0 for a freshly raised building, count - 1 the top.
struct UpgradeLevels {
    std::vector<UpgradeStats> upgrades;
};

}  // namespace hexisle
