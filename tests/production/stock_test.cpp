// Building stocks: the store keys, payouts of both collect routines, collect-all, and stocks
// that survive a restart without paying twice.
#include "production/build_inventory.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture/production_fixture.hpp"
#include "platform/core/log.hpp"
#include "production/build_player_trigger.hpp"

namespace hexisle {
namespace {

using production_test::BuildingPlan;
using production_test::kFishCoins;
using production_test::kWheatCoins;
using production_test::ProductionFixture;

// Fills building stocks, lets the worker enter and leave, and checks what is paid, what stays and
// what is stored. A generator pays its whole count at once, shared among the displayed pieces,
// while a converter pays in chunks of half the stock for as long as the worker stays. Counts and
// pieces are separate: Fill adds units alone, and StockPiece adds a unit together with a piece.
// Each change of a count is expected in the store under a key made of hex and type. The last test
// reopens such a store in a second scene.
BuildingPlan Converter(std::int32_t hexId = 7) {
    return {.name = "Works",
            .buildType = BuildType::Converter,
            .hexId = hexId,
            .produces = ResourceType::Plank};
}

struct Stock : ::testing::Test {
    ProductionFixture scene;
    Stock() { scene.Frames(1); }

    // Runs a frame after adding the building and then returns its stock, so the building has been
    // through one update before a test uses it.
    BuildInventory& AddStock(const BuildingPlan& plan) {
        Build& build = scene.AddBuilding(plan);
        scene.Frames(1);
        return *build.GetAbility<BuildInventory>();
    }
    static void Fill(BuildInventory& stock, ResourceType type, int units) {
        for (int i = 0; i < units; ++i)
            stock.AddResource(type);
    }
    // Through the building's trigger relay, as the physics reports the worker.
    void Enter(BuildInventory& stock) {
        stock.unit()->GetAbility<BuildPlayerTrigger>()->ColliderEnter.Raise(*scene.workerCollider);
    }
    void Leave(BuildInventory& stock) {
        stock.unit()->GetAbility<BuildPlayerTrigger>()->ColliderExit.Raise(*scene.workerCollider);
    }
};

TEST(StockKey, NamesTheHexAndTheTypeNumber) {
    // The number at the end is the numeric value of the type, 3 for Fish and 12 for Gas, so
    // renumbering the types would make saved stocks unreadable under their old keys.
    EXPECT_EQ(BuildInventory::StockKey(12, ResourceType::Fish), "HexId12Resource3");
    EXPECT_EQ(BuildInventory::StockKey(0, ResourceType::Gas), "HexId0Resource12");
}

TEST_F(Stock, AGeneratorPaysItsWholeStockSpreadOverTheDisplayedPieces) {
    struct Case {
        int units;
        int shown;
        std::vector<int> carried;
    };
    // Seven units on two pieces give 3 each and 1 over, so the first carries 4. One unit on two
    // pieces gives 1 and 0, and the piece with nothing still flies.
    const std::vector<Case> cases = {{7, 2, {4, 3}}, {7, 1, {7}}, {1, 2, {1, 0}}};
    // Each case gets its own hex, since the store outlives a case and a repeated id would share
    // its keys.
    std::int32_t hexId = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " units on " + std::to_string(c.shown));
        scene.backpack->landedCounts.clear();
        BuildInventory& stock = AddStock({.name = "Farm" + std::to_string(hexId), .hexId = hexId});
        for (int i = 0; i < c.shown; ++i)
            scene.StockPiece(stock, ResourceType::Wheat);
        // A car may have taken units since: the counts, not the pieces, are the stock.
        const int extra = c.units - c.shown;
        Fill(stock, ResourceType::Wheat, std::max(extra, 0));
        for (int i = 0; i < -extra; ++i)
            stock.RemoveResource(ResourceType::Wheat);
        // Lets the pieces reach the stock point before the worker comes.
        scene.Seconds(0.5f);
        const int before = scene.balance();
        // A copy of the list, so the pieces can still be checked after the payout has started.
        const std::vector<Ref<Resource>> shown = stock.Resources();

        Enter(stock);
        ASSERT_EQ(shown.size(), c.carried.size());
        // No frame has run since the entry, so the shares must be set during the entry itself,
        // before a piece can land.
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i]->count, c.carried[i]) << "the first piece carries the remainder";
        scene.Seconds(1.f);
        Leave(stock);
        std::vector<int> landed = scene.backpack->landedCounts;
        std::vector<int> carried = c.carried;
        // Sorted on both sides because the order of landing is not part of the check.
        std::sort(landed.begin(), landed.end());
        std::sort(carried.begin(), carried.end());
        EXPECT_EQ(landed, carried) << "each piece lands once";
        EXPECT_EQ(scene.balance(), before + c.units * kWheatCoins);
        EXPECT_EQ(stock.GetResCount(ResourceType::Wheat), 0);
        EXPECT_EQ(stock.text_countRes->text(), "+0");
        // The default of -1 tells a stored zero from a key that was never written.
        EXPECT_EQ(scene.store().GetInt(BuildInventory::StockKey(hexId, ResourceType::Wheat), -1),
                  0);
        ++hexId;
    }
}

TEST_F(Stock, AGeneratorWithNothingOnDisplayKeepsItsStock) {
    BuildInventory& stock = AddStock({});
    // Three units without a piece. The label reads +6 because a wheat unit is worth 2 coins, but
    // with no piece to carry them the units stay.
    Fill(stock, ResourceType::Wheat, 3);
    EXPECT_EQ(stock.text_countRes->text(), "+6") << "a generator shows the coin worth";
    const int before = scene.balance();
    Enter(stock);
    scene.Seconds(1.f);
    EXPECT_EQ(scene.balance(), before);
    EXPECT_EQ(stock.GetResCount(ResourceType::Wheat), 3);
}

TEST_F(Stock, AConverterPaysInHalvesAndLogsTheShrunkenChunk) {
    struct Case {
        int units;
        std::vector<int> carried;
        int shrunkLines;  // the "0 / 1 / 2" line for a stock whose last chunk outgrew it
    };
    std::int32_t hexId = 40;
    // The chunk is half of the stock found on entry and keeps its size: 10 gives 5 and 5, while 11
    // also gives 5 by whole division and leaves 1 for a third chunk.
    for (const Case& c : {Case{10, {5, 5}, 0}, Case{11, {5, 5, 1}, 1}}) {
        SCOPED_TRACE(c.units);
        scene.backpack->landedCounts.clear();
        BuildInventory& stock = AddStock(Converter(hexId));
        Fill(stock, ResourceType::Plank, c.units);
        LogCapture log;
        Enter(stock);
        scene.Frames(1);
        EXPECT_EQ(stock.GetResCount(ResourceType::Plank), c.units - 5) << "the first chunk at once";
        // Chunks come 0.1 s apart, so this waits 0.15 s for two and 0.25 s for three. The worker
        // then leaves after the last chunk but before the next pass would find the stock empty.
        scene.Seconds(0.1f * static_cast<float>(c.carried.size()) - 0.05f);
        Leave(stock);
        scene.Seconds(1.f);
        EXPECT_EQ(scene.backpack->landedCounts, c.carried);
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "0 / 1 / 2"), c.shrunkLines);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "0 / 0 / 2"), 0)
            << "left before any pass on the empty stock";
        EXPECT_EQ(stock.text_countRes->text(), "+0");
        EXPECT_EQ(scene.store().GetInt(BuildInventory::StockKey(hexId, ResourceType::Plank), -1),
                  0);
        ++hexId;
    }
}

TEST_F(Stock, LeavingHalfwayStopsThePayoutAndTheNextEntryHalvesWhatIsLeft) {
    BuildInventory& stock = AddStock(Converter());
    Fill(stock, ResourceType::Plank, 10);
    Enter(stock);
    scene.Frames(1);
    Leave(stock);
    // A full second, enough for more chunks to leave and land if the exit had not stopped the
    // payout.
    scene.Seconds(1.f);
    EXPECT_EQ(scene.backpack->landedCounts, std::vector<int>{5});
    EXPECT_EQ(stock.GetResCount(ResourceType::Plank), 5);
    EXPECT_EQ(scene.store().GetInt(BuildInventory::StockKey(7, ResourceType::Plank)), 5)
        << "stored at the change, not at the next addition";

    Enter(stock);
    scene.Frames(1);
    Leave(stock);
    scene.Seconds(1.f);
    // The second entry finds 5 units, and half of that by whole division is 2. A chunk size kept
    // from the first entry would have carried 5.
    EXPECT_EQ(scene.backpack->landedCounts, (std::vector<int>{5, 2}));
}

TEST_F(Stock, OnlyTheWorkerStartsACollectAndOnlyOneAtATime) {
    BuildInventory& stock = AddStock(Converter());
    Fill(stock, ResourceType::Plank, 8);
    GameObject& stranger = scene.world.CreateObject("Car");
    auto& carCollider = stranger.AddComponent<SphereCollider>();
    // Called on the stock directly, with a collider that does not belong to the worker.
    stock.ColliderEnter(carCollider);
    EXPECT_FALSE(stock.IsCollecting());
    Enter(stock);
    Enter(stock);
    scene.Frames(1);
    // Half of 8 is taken once. A second routine started by the repeated entry would have taken
    // more than these 4 units.
    EXPECT_EQ(stock.GetResCount(ResourceType::Plank), 4) << "one routine, one chunk";
    stock.ColliderExit(carCollider);
    EXPECT_FALSE(stock.IsCollecting()) << "any collider leaving stops it";
}

TEST_F(Stock, CollectAllOnAGeneratorEmptiesTheCountButKeepsItsLabelAndPieces) {
    BuildInventory& stock = AddStock({});
    scene.StockPiece(stock, ResourceType::Wheat);
    scene.StockPiece(stock, ResourceType::Wheat);
    Fill(stock, ResourceType::Wheat, 1);
    scene.Seconds(0.5f);
    const int before = scene.balance();

    stock.CollectAll(scene.character.get(), 2);
    // Two pieces and one bare unit make 3 units. At 2 coins each and a multiplier of 2 they pay
    // 12, in the balance at once without waiting for a flight.
    EXPECT_EQ(scene.balance(), before + 2 * 3 * kWheatCoins);
    EXPECT_EQ(stock.GetResCount(ResourceType::Wheat), 0);
    EXPECT_EQ(scene.store().GetInt(BuildInventory::StockKey(1, ResourceType::Wheat), -1), 0);
    // The label still shows the worth before the collection, 3 units at 2 coins, and the two
    // pieces stay listed.
    EXPECT_EQ(stock.text_countRes->text(), "+6");
    EXPECT_EQ(stock.Resources().size(), 2u);

    stock.CollectAll(nullptr, 2);
    EXPECT_EQ(scene.balance(), before + 12) << "no worker, nothing";
    Enter(stock);
    scene.Seconds(1.f);
    // The pieces left on display fly to the worker, but the count behind them is zero, so each
    // carries 0 and the balance does not move.
    EXPECT_EQ(scene.backpack->landedCounts, (std::vector<int>{0, 0}));
    EXPECT_EQ(scene.balance(), before + 12);
}

TEST_F(Stock, ATypeWithoutATemplateIsWorthNothingAndLoggedOnce) {
    BuildInventory& stock = AddStock(Converter());
    Fill(stock, ResourceType::Gas, 4);
    // The capture starts after the filling, so the single error counted below comes from the two
    // queries and the collection together.
    LogCapture log;
    EXPECT_EQ(stock.GetResCountToReceive(), 0);
    EXPECT_EQ(stock.GetResCountToReceive(), 0);
    stock.CollectAll(scene.character.get(), 1);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // The message has to contain 12, the number of the Gas type, so the log tells which template
    // was not found.
    EXPECT_NE(log.Messages(LogLevel::Error).front().find("12"), std::string::npos);
}

TEST(StockRestart, CountsOfEveryTypeComeBackAndCollectedUnitsDoNotPayAgain) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("hexisle-stock-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ".db");
    // Clears a file left behind by an interrupted run, whose counts would otherwise be added to
    // the ones expected here.
    std::filesystem::remove(path);
    int paid = 0;
    {
        // This scene lives in its own block so that it is destroyed, and its hold on the store
        // ended, before the second scene opens the same path.
        ProductionFixture scene(path);
        scene.Frames(1);
        Build& farm = scene.AddBuilding({.hexId = 12, .produces = ResourceType::Fish});
        Build& works = scene.AddBuilding(Converter(13));
        Build& shop =
            scene.AddBuilding({.name = "Shop", .buildType = BuildType::Shop, .hexId = 14});
        scene.Frames(1);
        auto& fish = *farm.GetAbility<BuildInventory>();
        auto& refined = *works.GetAbility<BuildInventory>();
        for (int i = 0; i < 5; ++i)
            fish.AddResource(ResourceType::Fish);
        for (int i = 0; i < 3; ++i)
            shop.GetAbility<BuildInventory>()->AddResource(ResourceType::Gold_Ingot);
        for (int i = 0; i < 10; ++i)
            refined.AddResource(ResourceType::Plank);
        const int before = scene.balance();
        refined.ColliderEnter(*scene.workerCollider);
        // One frame lets the first chunk, half of 10, leave before the exit stops the payout, so 5
        // planks should be in the store.
        scene.Frames(1);
        refined.ColliderExit(*scene.workerCollider);
        scene.Seconds(1.f);
        paid = scene.balance() - before;
        scene.Frames(1);
    }
    ProductionFixture again(path);
    again.Frames(1);
    // The ids must match those of the first scene, because the saved counts are found by hex id
    // and type.
    Build& farm = again.AddBuilding({.hexId = 12, .produces = ResourceType::Fish});
    Build& works = again.AddBuilding(Converter(13));
    Build& shop = again.AddBuilding({.name = "Shop", .buildType = BuildType::Shop, .hexId = 14});
    again.Frames(1);
    auto& fish = *farm.GetAbility<BuildInventory>();
    auto& refined = *works.GetAbility<BuildInventory>();
    EXPECT_EQ(fish.GetResCount(ResourceType::Fish), 5);
    // The label is rebuilt from the restored count, without a new unit being added.
    EXPECT_EQ(fish.text_countRes->text(), "+" + std::to_string(5 * kFishCoins));
    EXPECT_TRUE(fish.Resources().empty()) << "counts come back without pieces";
    EXPECT_EQ(shop.GetAbility<BuildInventory>()->GetResCount(ResourceType::Gold_Ingot), 3)
        << "a type past the first eight";
    EXPECT_EQ(refined.GetResCount(ResourceType::Plank), 5) << "the collected half stays paid";
    // Shows that the first scene did pay out, so the 5 planks found now are what was left and not
    // an untouched stock.
    EXPECT_GT(paid, 0);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hexisle
