// Tests of the production ledger on the shipped island with its tracks running: the coins it
// books for a shop are the coins the worker was paid there, and the units the market's car takes
// from the bakery are not booked as collected at the bakery.
#include "app/bot_ledger.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "content/island_loader.hpp"
#include "content/scene_rig.hpp"
#include "content/track_data.hpp"
#include "production/build_inventory.hpp"
#include "world/build.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle::content_test {
namespace {

constexpr HexCoordinates kBakery{2, -1};
constexpr HexCoordinates kMarket{0, -2};

HexData& DataAt(IslandData& island, HexCoordinates at) {
    return *std::find_if(island.hexes.begin(), island.hexes.end(),
                         [&](const HexData& hex) { return hex.q == at.q && hex.r == at.r; });
}

// Every track's ends built and its roads bought, the worker standing in the market.
IslandData TracksRunning() {
    IslandData island = LoadIslandFile(DefaultIslandPath());
    for (const TrackData& track : ReadTracks(island)) {
        DataAt(island, track.start).hexState = HexState::Construct;
        DataAt(island, track.finish).hexState = HexState::Construct;
        for (const HexCoordinates road : track.roads)
            DataAt(island, road).hexState = HexState::Open;
    }
    island.worker.start = HexCellCentre(kMarket.q, kMarket.r, island.cellSize);
    return island;
}

const StationEarnings* Row(const ProductionTally& tally, const Hex& hex) {
    for (const StationEarnings& row : tally.stations)
        if (row.hexId == hex.hexId)
            return &row;
    return nullptr;
}

const Hex* HexAt(const SceneRig& rig, HexCoordinates at, float cellSize) {
    const glm::vec3 centre = HexCellCentre(at.q, at.r, cellSize);
    for (const Ref<Hex>& hex : rig.registry().hexes) {
        const glm::vec3 position = hex->transform().position();
        if (glm::length(glm::vec2(position.x - centre.x, position.z - centre.z)) < 0.1f)
            return hex.get();
    }
    return nullptr;
}

std::int64_t StockOf(const Hex& hex) {
    const auto& counts = hex.build->GetAbility<BuildInventory>()->Count_Resources();
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

TEST(ProductionLedger, BooksTheCoinsPaidAtAShopAndNotWhatItsCarTookFromTheBakery) {
    const IslandData island = TracksRunning();
    SceneRig rig(island);
    rig.StartUp();
    const Hex* bakery = HexAt(rig, kBakery, island.cellSize);
    const Hex* market = HexAt(rig, kMarket, island.cellSize);
    ASSERT_TRUE(bakery && market);
    ProductionLedger ledger;
    ledger.Begin(rig.registry());
    const std::int32_t coinsAtStart = rig.coins();
    auto frame = [&] {
        rig.Frames(1);
        ledger.Update();
    };
    // Before the first offer stops the clock.
    for (int step = 0; step < 20 * 60; ++step)
        frame();
    // Compare once the market has stood empty long enough for every paid piece to land.
    int emptyFrames = 0;
    for (int step = 0; step < 5 * 60 && emptyFrames < 20; ++step) {
        frame();
        emptyFrames = StockOf(*market) == 0 ? emptyFrames + 1 : 0;
    }
    ASSERT_GE(emptyFrames, 20);
    ledger.Close();

    const ProductionTally& tally = ledger.tally();
    const StationEarnings* bakeryRow = Row(tally, *bakery);
    const StationEarnings* marketRow = Row(tally, *market);
    ASSERT_TRUE(bakeryRow && marketRow);
    EXPECT_GT(marketRow->unitsReceived, 0);
    EXPECT_GT(marketRow->collectedCoins, 0);
    EXPECT_EQ(marketRow->collectedCoins, rig.coins() - coinsAtStart);
    // The worker never went to the bakery: the wheat's car filled it, the market's emptied it.
    EXPECT_GT(bakeryRow->unitsReceived, 0);
    EXPECT_EQ(bakeryRow->collectedCoins, 0);
    EXPECT_GT(tally.carried[static_cast<std::size_t>(IndexOf(ResourceType::Bread))], 0);
    std::int64_t received = 0;
    for (const StationEarnings& row : tally.stations)
        received += row.unitsReceived;
    EXPECT_EQ(tally.carriedUnits(), received);
}

TEST(ProductionLedger, TableAndReportNameTheStationsAndTheGoods) {
    ProductionTally tally;
    tally.stations = {{"Bakery", 12, 300, 4, 4, 290}, {"Market", 9, 0, 0, 0, 120}};
    tally.carried[static_cast<std::size_t>(IndexOf(ResourceType::Bread))] = 410;
    const std::string rows = ProductionRows(tally);
    for (const char* expected : {"coins from converters and shops 304", "4 of them delivered",
                                 "Bakery", "goods carried by cars Bread 410"})
        EXPECT_NE(rows.find(expected), std::string::npos) << expected << " in\n" << rows;
    const Json report = ProductionJson(tally);
    EXPECT_EQ(report["coins"], 304);
    EXPECT_EQ(report["deliveredPieces"], 4);
    EXPECT_EQ(report["stations"][1]["unitsReceived"], 120);
    EXPECT_EQ(report["goodsCarried"]["Bread"], 410);
    EXPECT_NE(ProductionRows({}).find("goods carried by cars none"), std::string::npos);
}

}  // namespace
}  // namespace hexisle::content_test
