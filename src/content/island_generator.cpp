// The generated island: a spiral of rings, one region per band of rings opening the next, every
// third hex or so a generator, prices growing by region.
#include "content/island_generator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/island_names.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

// Builds a complete IslandData from a hex count and a seed, reading no file. GenerateIsland first
// adds the data that does not depend on size, then lays the cells out as a spiral, cuts the rings
// into regions and walks the cells once to turn each into a hex. The table of kinds feeds both
// halves: AddSharedData makes a resource, a building and an upgrade table per kind, and hexes name
// those tables through the same TableName. The regions must exist before the walk, which fills in
// their camera points.
struct Kind {
    HexType hexType;
    ResourceType produces;
    std::string_view building;
    std::int32_t worth;
    // Becomes timeAutoMining at each upgrade level, so a higher level costs more and stands taller
    // but keeps the same timing.
    float productionSeconds;
};

constexpr std::array<Kind, 6> kKinds{{
    {HexType::State_Farm, ResourceType::Wheat, "Wheat Field", 1, 2.f},
    {HexType::State_Wood, ResourceType::Lumber, "Sawmill", 2, 2.5f},
    {HexType::State_Seafood, ResourceType::Fish, "Fishery", 3, 3.f},
    {HexType::State_Mines, ResourceType::Crystal, "Crystal Mine", 5, 3.5f},
    {HexType::State_Gold, ResourceType::Gold_Ore, "Gold Mine", 8, 4.f},
    {HexType::State_Oil, ResourceType::Oil, "Oil Rig", 12, 5.f},
}};

// A ring is walked as six sides of `ring` steps each. In ring 2 the first side leads from (-2, 0)
// to (0, -2), the next to (2, -2), and the sixth ends back at (-2, 0).
constexpr std::array<std::pair<int, int>, 6> kRingSteps{
    {{1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}}};
constexpr int kUpgradeLevels = 4;
// An upper bound rather than an exact count: 9 rings give 9 regions, 10 rings give 6 and 18 rings
// give 10.
constexpr int kTargetRegions = 10;
constexpr int kGeneratorOneIn = 3;
constexpr std::int32_t kFirstPrice = 10;
constexpr double kPriceGrowthPerRegion = 1.6;
constexpr std::string_view kPoolName = "Resources";
constexpr std::string_view kEffectsPoolName = "Effects";
constexpr std::string_view kFloatingText = "FloatingText";

struct Cell {
    int q = 0;
    int r = 0;
    int ring = 0;
};

// Centre first, then each ring walked from its west corner, so every cell after the first touches
// one before it.
std::vector<Cell> Spiral(int count) {
    std::vector<Cell> cells{{0, 0, 0}};
    // Whole rings are added until there are enough cells, so the last may overshoot: for a count
    // of 8, ring 2 brings the total to 19 and the resize keeps only its first cell.
    for (int ring = 1; static_cast<int>(cells.size()) < count; ++ring) {
        int q = -ring;
        int r = 0;
        for (const auto& [dq, dr] : kRingSteps)
            for (int step = 0; step < ring; ++step) {
                cells.push_back({q, r, ring});
                q += dq;
                r += dr;
            }
    }
    cells.resize(static_cast<std::size_t>(count));
    return cells;
}

std::string RegionName(int index) {
    return "Region" + std::to_string(index + 1);
}

std::string TableName(const Kind& kind) {
    return std::string(NameOf(kind.hexType));
}

void AddSharedData(IslandData& island) {
    PoolGroupData pieces;
    pieces.name = kPoolName;
    pieces.isLimited = false;
    for (const Kind& kind : kKinds) {
        island.resources.push_back({kind.produces, std::string(NameOf(kind.produces)), kind.worth});
        // Has to match the name of the resource added above, since pool groups refer to resource
        // templates by name.
        pieces.members.emplace_back(NameOf(kind.produces));
        BuildingTemplateData building;
        building.name = kind.building;
        building.hexType = kind.hexType;
        building.buildType = BuildType::Generator;
        building.produces = kind.produces;
        island.buildings.push_back(std::move(building));
        UpgradeTableData table;
        table.name = TableName(kind);
        for (int level = 0; level < kUpgradeLevels; ++level) {
            UpgradeLevelData stats;
            // The price grows with the square of the level: wheat costs 0, 40, 160, 360 and oil 0,
            // 480, 1920, 4320.
            stats.costPurchase = level == 0 ? 0 : kind.worth * 40 * level * level;
            stats.timeAutoMining = kind.productionSeconds;
            stats.shape.size.y = 0.6f + 0.2f * static_cast<float>(level);
            table.levels.push_back(stats);
        }
        island.upgradeTables.push_back(std::move(table));
    }
    island.poolGroups.push_back(std::move(pieces));
    PoolGroupData effects;
    effects.name = kEffectsPoolName;
    effects.isLimited = false;
    effects.members.emplace_back(kFloatingText);
    island.poolGroups.push_back(std::move(effects));
    island.worker.speed = {5.f, 6.f, 7.f, 8.f, 9.f};
    island.worker.MaxCountResInventory = {10, 15, 20, 30, 40};
}

}  // namespace

IslandData GenerateIsland(int hexCount, std::uint32_t seed) {
    if (hexCount < 1)
        throw std::invalid_argument("GenerateIsland: hexCount must be at least 1, got " +
                                    std::to_string(hexCount));
    IslandData island;
    island.source = "generated island (" + std::to_string(hexCount) + " hexes, seed " +
                    std::to_string(seed) + ")";
    // Exactly the price of one hex of the first ring.
    island.startCoins = kFirstPrice;
    AddSharedData(island);

    const std::vector<Cell> cells = Spiral(hexCount);
    const int rings = cells.back().ring;
    // The centre and the first ring make the opening region; the rest is cut into bands.
    const int bandWidth = std::max(1, (rings + kTargetRegions - 2) / (kTargetRegions - 1));
    // With 10 rings a band is (10 + 8) / 9 = 2 rings wide: rings 2 and 3 are region 1, and ring 10
    // falls in region 1 + 8 / 2 = 5.
    const auto regionOf = [&](int ring) { return ring <= 1 ? 0 : 1 + (ring - 2) / bandWidth; };
    const int regionCount = regionOf(rings) + 1;
    for (int i = 0; i < regionCount; ++i) {
        RegionData region;
        region.name = RegionName(i);
        region.opened = i == 0;
        if (i + 1 < regionCount)
            region.successors.push_back(RegionName(i + 1));
        island.regions.push_back(std::move(region));
    }

    // Raw numbers are reduced with % because the results of the standard distributions differ
    // between libraries. The centre draws nothing, and the first six generators draw no kind;
    // adding or reordering a draw changes the island a seed gives.
    std::mt19937 random(seed);
    int generatorsPlaced = 0;
    std::vector<bool> regionShown(static_cast<std::size_t>(regionCount), false);
    island.hexes.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const int region = regionOf(cell.ring);
        RegionData& regionData = island.regions[static_cast<std::size_t>(region)];
        if (!regionShown[static_cast<std::size_t>(region)]) {
            regionData.cameraPoint = HexCellCentre(cell.q, cell.r, island.cellSize);
            regionShown[static_cast<std::size_t>(region)] = true;
        }
        const bool start = i == 0;
        // The first six generators show every kind; later ones draw theirs.
        const bool generator = start || random() % kGeneratorOneIn == 0;
        // A hex without a generator takes its kind from its region, so region 6 starts again with
        // the first kind.
        const Kind& kind = generator ? kKinds[generatorsPlaced < static_cast<int>(kKinds.size())
                                                  ? static_cast<std::size_t>(generatorsPlaced)
                                                  : random() % kKinds.size()]
                                     : kKinds[static_cast<std::size_t>(region) % kKinds.size()];
        const double price = kFirstPrice * std::pow(kPriceGrowthPerRegion, region);
        HexData hex;
        hex.name = "Hex_" + std::to_string(cell.q) + "_" + std::to_string(cell.r);
        hex.q = cell.q;
        hex.r = cell.r;
        hex.region = regionData.name;
        hex.hexType = kind.hexType;
        // The fraction is dropped: region 2 comes to 25.6 and costs 25.
        hex.costPurchase = start ? 0 : static_cast<std::int32_t>(price);
        hex.hexState = start ? HexState::Open : region == 0 ? HexState::Close : HexState::Hided;
        if (generator) {
            hex.buildType = BuildType::Generator;
            hex.upgrades = TableName(kind);
            hex.costBuildPurchase = static_cast<std::int32_t>(price);
            ++generatorsPlaced;
        }
        island.hexes.push_back(std::move(hex));
    }
    return island;
}

}  // namespace hexisle
