// The worker's backpack: counters and tabs for every resource type, pick-ups paying coins at once
// and on landing, the capacity from the stored level, and the re-placement log.
#include <gtest/gtest.h>

#include "fixture/backpack_rig.hpp"
#include "platform/core/log.hpp"

namespace hexisle::backpack_test {
namespace {

// Drives a worker's backpack inside a full scene and checks its two stores: a counter with a tab
// for each resource type, and the list of carried pieces. Tests change the counters with
// AddResource and RemoveResource, and fill the list with AddItem or by dropping a piece on the
// worker. A touch needs a physics step before it shows, and a landing needs more time still. The
// fixture therefore runs one frame before each test body, and the tests advance the scene
// themselves after that.
class Backpack : public ::testing::Test {
  protected:
    Backpack() { scene.Frames(1); }

    // A pool piece dropped on the worker; the next physics step reports the touch.
    Resource& DropOnHero(ResourceType type) { return scene.TakePiece(type, kHeroAt); }

    // Must stay above scene and backpack: members are initialised in declaration order, and both
    // references are bound through the rig.
    BackpackRig rig;
    ProductionFixture& scene = rig.scene;
    ResInventoryAbility& backpack = *rig.backpack;
};

TEST_F(Backpack, EveryTypeHasItsOwnCounterAndTab) {
    // Starts at 1 because slot 0 is checked apart below, where it must still be 0 after a coin is
    // added.
    for (int number = 1; number < kResourceTypeCount; ++number) {
        const auto type = static_cast<ResourceType>(number);
        backpack.AddResource(type);
        backpack.AddResource(type);
        EXPECT_EQ(backpack.count_Resources()[number], 2) << number;
        EXPECT_EQ(rig.TabLabel(type), "2") << number;
        EXPECT_TRUE(rig.TabShown(type)) << number;
    }
    // Coins go to the balance, not to a counter.
    const int before = scene.balance();
    backpack.AddResource(ResourceType::Coin);
    EXPECT_EQ(scene.balance(), before + 1);
    EXPECT_EQ(backpack.count_Resources()[0], 0);

    // The loop left two units of gas, so removing one leaves 1 and the tab must stay visible.
    backpack.RemoveResource(ResourceType::Gas);
    EXPECT_EQ(backpack.count_Resources()[static_cast<int>(ResourceType::Gas)], 1);
    EXPECT_TRUE(rig.TabShown(ResourceType::Gas));
}

TEST_F(Backpack, RemovingTheLastUnitHidesTheTabAndZeroStaysZero) {
    backpack.AddResource(ResourceType::Plank);
    // Drops the pulses asked for so far, so that front() below is the first one caused by the
    // removal.
    scene.haptics().Clear();
    backpack.RemoveResource(ResourceType::Plank);
    EXPECT_EQ(backpack.count_Resources()[static_cast<int>(ResourceType::Plank)], 0);
    EXPECT_EQ(rig.TabLabel(ResourceType::Plank), "0");
    EXPECT_FALSE(rig.TabShown(ResourceType::Plank));
    ASSERT_FALSE(scene.haptics().requests().empty());
    EXPECT_EQ(scene.haptics().requests().front().pulse.kind, HapticKind::MediumImpact);

    // The tab is forced visible while its counter is already 0. The next removal must hide it
    // again and must not take the counter to -1.
    rig.tab(ResourceType::Plank).gameObject().SetActive(true);
    backpack.RemoveResource(ResourceType::Plank);
    EXPECT_EQ(backpack.count_Resources()[static_cast<int>(ResourceType::Plank)], 0);
    EXPECT_FALSE(rig.TabShown(ResourceType::Plank));
}

TEST_F(Backpack, TakingACountEmptiesItAndHidesTheTab) {
    for (int i = 0; i < 4; ++i)
        backpack.AddResource(ResourceType::Wheat);
    // With false the call only reads. With true it returns the 4 units and empties the counter, so
    // the third call gives 0.
    EXPECT_EQ(backpack.GetCountResourcesType(ResourceType::Wheat, false), 4);
    EXPECT_EQ(backpack.GetCountResourcesType(ResourceType::Wheat, true), 4);
    EXPECT_EQ(backpack.GetCountResourcesType(ResourceType::Wheat, false), 0);
    EXPECT_EQ(rig.TabLabel(ResourceType::Wheat), "0");
    EXPECT_FALSE(rig.TabShown(ResourceType::Wheat));
}

TEST_F(Backpack, APickUpPaysItsWorthAtOnceAndItsCountOnLanding) {
    const int before = scene.balance();
    // Read before a piece is taken from the pool, so an equal number at the end shows that the
    // piece went back.
    const std::size_t idle = scene.idlePieces(ResourceType::Fish);
    Resource& piece = DropOnHero(ResourceType::Fish);
    scene.Frames(1);
    EXPECT_EQ(scene.balance(), before + production_test::kFishCoins);
    ASSERT_EQ(backpack.GetCountItem(ResourceType::Fish), 1);
    EXPECT_EQ(backpack.GetResource(ResourceType::Fish), &piece);
    EXPECT_TRUE(backpack.IsHasResourceType(ResourceType::Fish));

    // A second is enough for the piece to land. Landing pays one more coin and takes the piece off
    // the list.
    scene.Seconds(1.f);
    EXPECT_EQ(scene.balance(), before + production_test::kFishCoins + 1);
    EXPECT_TRUE(backpack.resources().empty());
    EXPECT_EQ(backpack.countResources(), 0);
    EXPECT_EQ(scene.idlePieces(ResourceType::Fish), idle);
}

TEST_F(Backpack, HavingCoinsReadsTheBalanceOnly) {
    scene.coins->SetSoftResource(1);
    EXPECT_TRUE(backpack.IsHasResourceType(ResourceType::Coin));
    scene.coins->SetSoftResource(0);
    backpack.AddItem(scene.TakePiece(ResourceType::Coin, {50.f, 0.f, 0.f}));
    // Set to 0 again because picking up a piece can pay coins at once. What remains is a carried
    // coin piece with an empty balance, which must not count as having coins.
    scene.coins->SetSoftResource(0);
    EXPECT_FALSE(backpack.IsHasResourceType(ResourceType::Coin));
}

TEST_F(Backpack, CapacityComesFromTheStoredLevelAndRefusesFurtherPieces) {
    // At the starting level two pieces fill the backpack: one is below the limit, the second
    // reaches it.
    backpack.AddItem(scene.TakePiece(ResourceType::Wheat, {50.f, 0.f, 0.f}));
    EXPECT_FALSE(backpack.IsMaxResources());
    backpack.AddItem(scene.TakePiece(ResourceType::Wheat, {50.f, 0.f, 0.f}));
    EXPECT_TRUE(backpack.IsMaxResources());

    const int before = scene.balance();
    // The touch happens while the backpack is full, so it must neither pay coins nor add the fish
    // to the list.
    DropOnHero(ResourceType::Fish);
    scene.Frames(1);
    EXPECT_EQ(scene.balance(), before);
    EXPECT_EQ(backpack.GetCountItem(ResourceType::Fish), 0);

    // No frame runs between the level-up and the check, so the higher capacity must take effect at
    // once.
    rig.config->ResInventoryLevelUp();
    EXPECT_FALSE(backpack.IsMaxResources());
}

TEST_F(Backpack, RemovedPiecesLeaveTheListAndTheirCounter) {
    backpack.AddResource(ResourceType::Wheat);
    backpack.AddResource(ResourceType::Wheat);
    backpack.AddItem(scene.TakePiece(ResourceType::Wheat, {50.f, 0.f, 0.f}));
    backpack.AddItem(scene.TakePiece(ResourceType::Fish, {50.f, 0.f, 0.f}));
    backpack.AddItem(scene.TakePiece(ResourceType::Wheat, {50.f, 0.f, 0.f}));

    // Asks for one of the two wheat pieces. With false as the last argument it stays in the list,
    // so it is still the front entry below.
    const auto first = backpack.GetResourcesType(ResourceType::Wheat, 1, false);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front().get(), backpack.resources().front().get());

    // Takes both wheat pieces from around the fish, which stays, and also brings the wheat
    // counter, raised to 2 by AddResource, down to 0.
    backpack.RemoveItems(ResourceType::Wheat, 2);
    EXPECT_EQ(backpack.GetCountItem(ResourceType::Wheat), 0);
    EXPECT_EQ(backpack.GetCountItem(ResourceType::Fish), 1);
    EXPECT_EQ(backpack.countResources(), 1);
    EXPECT_EQ(backpack.count_Resources()[static_cast<int>(ResourceType::Wheat)], 0);
}

TEST_F(Backpack, RePlacingAnEmptyBackpackOnlyLogs) {
    LogCapture log;
    backpack.CorrectPositions();
    EXPECT_TRUE(log.Contains(ResInventoryAbility::kRecoveryLog));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Backpack, SavedValuesGoUnderTheResourceKey) {
    backpack.SaveRes(3, 17);
    EXPECT_EQ(scene.store().GetInt("Resource3"), 17);
}

}  // namespace
}  // namespace hexisle::backpack_test
