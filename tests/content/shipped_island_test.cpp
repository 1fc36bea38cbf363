// The shipped island: it loads, meets the content minimums and keeps a balance in which the first
// region takes minutes and the whole island about an hour.
#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "content/island_writer.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

using Cell = std::pair<int, int>;

// The six steps to adjacent cells in axial (q, r) coordinates. (1, 1) and (-1, -1) are absent
// because those cells are two steps away.
constexpr Cell kNeighbours[] = {{1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}};

class ShippedIsland : public ::testing::Test {
  protected:
    // Loaded once for all the tests.
    static const IslandData& Shipped() {
        static const IslandData loaded = LoadIslandFile(DefaultIslandPath());
        return loaded;
    }
    // Each test gets a new fixture object, but all of them point at the same loaded island, which
    // is const so that no test can alter it for another.
    const IslandData* island = &Shipped();

    [[nodiscard]] const ResourceTemplateData* ResourceOf(ResourceType type) const {
        for (const ResourceTemplateData& resource : island->resources)
            if (resource.type == type)
                return &resource;
        return nullptr;
    }
    // Both the hex type and the build type must match, since a hex type alone does not say that
    // the building produces anything. Gives null when there is none.
    [[nodiscard]] const BuildingTemplateData* GeneratorOf(HexType type) const {
        for (const BuildingTemplateData& building : island->buildings)
            if (building.hexType == type && building.buildType == BuildType::Generator)
                return &building;
        return nullptr;
    }
    // A hex refers to its table by name, and several hexes may share one. Gives null when no table
    // has that name.
    [[nodiscard]] const UpgradeTableData* TableOf(const HexData& hex) const {
        for (const UpgradeTableData& table : island->upgradeTables)
            if (table.name == hex.upgrades)
                return &table;
        return nullptr;
    }
    // Coins per second of a generator hex.
    [[nodiscard]] double Rate(const HexData& hex) const {
        // Divides the coins one piece is worth by the seconds it takes at the hex's current level:
        // a piece worth 3 every 2 seconds gives 1.5. Hexes that are not generators, or lack a
        // table or building, earn 0.
        const UpgradeTableData* table = TableOf(hex);
        const BuildingTemplateData* building = GeneratorOf(hex.hexType);
        if (!table || !building || hex.buildType != BuildType::Generator)
            return 0.;
        const auto& level = table->levels[static_cast<std::size_t>(hex.currentLevel)];
        return ResourceOf(building->produces)->coins / static_cast<double>(level.timeAutoMining);
    }
};

TEST_F(ShippedIsland, HasTheRegionsAndHexesAPlayerWorksThrough) {
    // Fatal on failure, because the checks below read the front region and compare neighbouring
    // ones.
    ASSERT_GE(island->regions.size(), 6u);
    const auto men = std::find_if(island->regions.begin(), island->regions.end(),
                                  [](const RegionData& r) { return r.name == "MEN"; });
    ASSERT_NE(men, island->regions.end()) << "the key of its stored opening and rating prompt";
    EXPECT_FALSE(men->title.empty()) << "a player is shown words, not the key";
    EXPECT_TRUE(island->regions.front().opened);
    // Each region must name exactly the next one as its successor, which makes a single chain
    // without branches. The last region's successors are not checked.
    for (std::size_t i = 1; i < island->regions.size(); ++i) {
        EXPECT_FALSE(island->regions[i].opened) << island->regions[i].name;
        EXPECT_EQ(island->regions[i - 1].successors,
                  std::vector<std::string>{island->regions[i].name})
            << "regions open one after another";
    }

    std::size_t inRegions = 0;
    std::size_t inert = 0;
    std::vector<const HexData*> startHexes;
    for (const HexData& hex : island->hexes) {
        // A hex without a region is inert scenery: it counts towards neither the playable total
        // nor the start hexes.
        if (hex.region.empty()) {
            ++inert;
            continue;
        }
        ++inRegions;
        if (IsBought(hex.hexState))
            startHexes.push_back(&hex);
    }
    EXPECT_GE(inRegions, 90u);
    EXPECT_GE(inert, 1u);
    ASSERT_EQ(startHexes.size(), 1u);
    EXPECT_EQ(startHexes[0]->hexState, HexState::Open);
    EXPECT_EQ(startHexes[0]->region, island->regions.front().name);
    // The start position is stored in world units, so it has to change along with the cell size or
    // the start hex's coordinates.
    EXPECT_EQ(island->worker.start,
              HexCellCentre(startHexes[0]->q, startHexes[0]->r, island->cellSize));
}

TEST_F(ShippedIsland, ReadsBackUnchangedOnceWrittenWithEveryKey) {
    // The source is part of the comparison, so the original one is passed in again.
    EXPECT_EQ(ParseIsland(IslandToJson(*island), island->source), *island);
}

TEST_F(ShippedIsland, IsOneCompactBlobAroundTheStart) {
    std::set<Cell> cells;
    for (const HexData& hex : island->hexes)
        cells.insert({hex.q, hex.r});
    // Flood fill from the origin over cells that hold a hex. `insert(...).second` is true only the
    // first time a cell is seen, so each cell is queued once and the loop ends.
    std::set<Cell> reached{{0, 0}};
    std::queue<Cell> next;
    next.push({0, 0});
    while (!next.empty()) {
        const auto [q, r] = next.front();
        next.pop();
        for (const auto& [dq, dr] : kNeighbours)
            if (const Cell cell{q + dq, r + dr};
                cells.contains(cell) && reached.insert(cell).second)
                next.push(cell);
    }
    // A cell cut off from the origin is never reached and leaves this count short.
    EXPECT_EQ(reached.size(), cells.size());
    for (const HexData& hex : island->hexes)
        EXPECT_LE(std::max({std::abs(hex.q), std::abs(hex.r), std::abs(hex.q + hex.r)}), 6)
            << hex.name;
}

TEST_F(ShippedIsland, ProducesAllSixKindsWithWorthRisingAlongTheRegions) {
    const HexType kinds[] = {HexType::State_Farm, HexType::State_Mines, HexType::State_Seafood,
                             HexType::State_Gold, HexType::State_Wood,  HexType::State_Oil};
    std::map<HexType, std::size_t> firstRegion;
    for (const HexData& hex : island->hexes) {
        if (hex.buildType != BuildType::Generator)
            continue;
        // The distance from the beginning of the list is the region's index, which serves as its
        // place in the order of play.
        const auto region = static_cast<std::size_t>(
            std::find_if(island->regions.begin(), island->regions.end(),
                         [&](const RegionData& r) { return r.name == hex.region; }) -
            island->regions.begin());
        // Keeps an index already stored, so the first generator of a kind in the hex list decides.
        firstRegion.try_emplace(hex.hexType, region);
    }
    std::vector<std::pair<std::size_t, std::int32_t>> worthByArrival;
    for (const HexType kind : kinds) {
        ASSERT_TRUE(firstRegion.contains(kind)) << "no generator of hex type " << int(kind);
        const BuildingTemplateData* building = GeneratorOf(kind);
        ASSERT_NE(building, nullptr);
        const ResourceTemplateData* resource = ResourceOf(building->produces);
        ASSERT_NE(resource, nullptr);
        worthByArrival.emplace_back(firstRegion[kind], resource->coins);
    }
    // Sorts by region index and then by worth, so kinds arriving in the same region may come in
    // any order but must differ in worth. (0, 1), (2, 3), (2, 5) passes; (0, 1), (2, 3), (3, 2)
    // fails.
    std::sort(worthByArrival.begin(), worthByArrival.end());
    for (std::size_t i = 1; i < worthByArrival.size(); ++i)
        EXPECT_GT(worthByArrival[i].second, worthByArrival[i - 1].second)
            << "a kind met later is worth more";
}

TEST_F(ShippedIsland, HasUpgradeAndWorkerTablesOfSeveralLevels) {
    for (const UpgradeTableData& table : island->upgradeTables) {
        EXPECT_GE(table.levels.size(), 3u) << table.name;
        EXPECT_LE(table.levels.size(), 5u) << table.name;
        // Starts at 2, so the price of level 0 is not compared with that of level 1.
        for (std::size_t l = 2; l < table.levels.size(); ++l)
            EXPECT_GT(table.levels[l].costPurchase, table.levels[l - 1].costPurchase)
                << table.name << " level " << l;
    }
    EXPECT_GE(island->worker.speed.size(), 4u);
    EXPECT_GE(island->worker.MaxCountResInventory.size(), 4u);
    // Equal neighbours pass here: a level may repeat a value but not lower it.
    EXPECT_TRUE(std::is_sorted(island->worker.speed.begin(), island->worker.speed.end()));
    EXPECT_TRUE(std::is_sorted(island->worker.MaxCountResInventory.begin(),
                               island->worker.MaxCountResInventory.end()));
}

// A greedy player buying the cheapest hex for sale as soon as income allows, collecting 70% of
// what its generators make and losing a few seconds per purchase; sites and upgrades aside.
TEST_F(ShippedIsland, PricesRiseSoTheFirstRegionTakesMinutesAndTheIslandAboutAnHour) {
    constexpr double kCollected = 0.7;
    constexpr double kSecondsPerPurchase = 6.;
    // Holds the sum of the prices until it is divided by the count in the comparison below. Hexes
    // already bought and those without a region are left out of both.
    std::map<std::string, double> meanPrice;
    std::map<std::string, int> counts;
    for (const HexData& hex : island->hexes) {
        if (hex.region.empty() || IsBought(hex.hexState))
            continue;
        meanPrice[hex.region] += hex.costPurchase;
        ++counts[hex.region];
    }
    for (std::size_t i = 1; i < island->regions.size(); ++i) {
        const std::string& before = island->regions[i - 1].name;
        const std::string& after = island->regions[i].name;
        EXPECT_GT(meanPrice[after] / counts[after], meanPrice[before] / counts[before]) << after;
    }

    std::set<Cell> bought;
    std::set<std::string> open{island->regions.front().name};
    double income = 0.;
    for (const HexData& hex : island->hexes)
        if (IsBought(hex.hexState)) {
            bought.insert({hex.q, hex.r});
            income += Rate(hex);
        }
    double seconds = 0.;
    double coins = island->startCoins;
    std::map<std::string, double> completedAt;
    // Each pass buys one hex, so the loop ends once nothing in the open regions is for sale.
    for (;;) {
        const HexData* cheapest = nullptr;
        for (const HexData& hex : island->hexes) {
            if (!open.contains(hex.region) || bought.contains({hex.q, hex.r}))
                continue;
            // A hex is for sale only when it touches a bought one. Inert hexes have no open
            // region, so they are never bought and cannot serve as a bridge.
            const bool forSale =
                std::any_of(std::begin(kNeighbours), std::end(kNeighbours), [&](const Cell& d) {
                    return bought.contains({hex.q + d.first, hex.r + d.second});
                });
            // The strict comparison keeps the earlier hex in the list when prices are equal.
            if (forSale && (!cheapest || hex.costPurchase < cheapest->costPurchase))
                cheapest = &hex;
        }
        if (!cheapest)
            break;
        if (coins < cheapest->costPurchase) {
            // With 20 coins, a price of 50 and an income of 2, the wait is 30 / 1.4, about 21.4
            // seconds. Income must be above zero by the first shortfall, so the starting coins
            // have to reach a generator.
            const double wait = (cheapest->costPurchase - coins) / (income * kCollected);
            seconds += wait;
            coins += wait * income * kCollected;
        }
        // The seconds spent on the purchase still earn at the old income; the new hex adds its
        // rate only afterwards.
        coins += kSecondsPerPurchase * income * kCollected - cheapest->costPurchase;
        seconds += kSecondsPerPurchase;
        bought.insert({cheapest->q, cheapest->r});
        income += Rate(*cheapest);
        const std::string& region = cheapest->region;
        // A region completes with its last hex, and only then do its successors open, so later
        // regions cannot be bought into early.
        if (std::all_of(island->hexes.begin(), island->hexes.end(), [&](const HexData& hex) {
                return hex.region != region || bought.contains({hex.q, hex.r});
            })) {
            completedAt[region] = seconds;
            for (const RegionData& r : island->regions)
                if (r.name == region)
                    open.insert(r.successors.begin(), r.successors.end());
        }
    }
    // Must come before the lookups below, since `operator[]` would add a missing region with a
    // time of 0.
    ASSERT_EQ(completedAt.size(), island->regions.size()) << "every region completes";
    const double firstMinutes = completedAt[island->regions.front().name] / 60.;
    const double allMinutes = completedAt[island->regions.back().name] / 60.;
    EXPECT_GE(firstMinutes, 1.);
    EXPECT_LE(firstMinutes, 6.);
    EXPECT_GE(allMinutes, 40.);
    EXPECT_LE(allMinutes, 100.);
}

}  // namespace
}  // namespace hexisle
