// Buying a hex by standing on it: timing, exact coin amounts, one purchase however many of the
// worker's colliders enter, leaving and coming back, and what a completed purchase sets off.
#include <string>

#include <gtest/gtest.h>

#include "world/fixture/fixture_island.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;

// Farm is for sale at 10 coins with the default 3 s purchase time.
class HexPurchase : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so no purchase is tried on a hex
    // that is not for sale.
    void SetUp() override {
        island.StartUp();
        island.Seconds(0.5f);
        ASSERT_EQ(island.state("Farm"), HexState::ToBuy);
    }

    // Enters at the next physics step.
    void Stand(float seconds) {
        island.PutWorkerOn("Farm");
        // The entry happens in this frame, so the seconds that follow count from the entry and not
        // from the placement.
        island.Frames(1);
        island.Seconds(seconds);
    }
    void Leave() {
        island.PutWorkerAway();
        // Lets the exit be noticed before the test goes on.
        island.Frames(1);
    }

    FixtureIsland island;
};

struct StayCase {
    const char* name;
    int coins;
    float seconds;
    HexState after;
    int coinsAfter;
};

class HexPurchaseStays : public HexPurchase, public ::testing::WithParamInterface<StayCase> {};

TEST_P(HexPurchaseStays, PaysTheWholePriceOnlyForAFullStayWithEnoughCoins) {
    const StayCase c = GetParam();
    island.SetCoins(c.coins);
    Stand(c.seconds);
    Leave();
    // Longer than a whole purchase, so a wait that had outlived the exit would show up as spent
    // coins.
    island.Seconds(3.5f);
    EXPECT_EQ(island.state("Farm"), c.after);
    EXPECT_EQ(island.coins(), c.coinsAfter);
}

// With a 3 s wait and a price of 10, 2.9 s is too short and 3.02 s just enough: 10 coins become 0,
// 100 become 90, and 9 stay 9. The names become test names, which may hold only letters, digits
// and underscores, hence 2_9.
INSTANTIATE_TEST_SUITE_P(
    Stays, HexPurchaseStays,
    ::testing::Values(StayCase{"LeavesAfter2_9Seconds", 100, 2.9f, HexState::ToBuy, 100},
                      StayCase{"ExactlyThePrice", 10, 3.02f, HexState::Open, 0},
                      StayCase{"OneCoinShort", 9, 3.02f, HexState::ToBuy, 9},
                      StayCase{"PlentyOfCoins", 100, 3.02f, HexState::Open, 90}),
    [](const auto& test) { return std::string(test.param.name); });

// The coins are looked at when the wait ends, and a refusal ends the attempt. Standing 4 s more
// with enough coins covers another whole wait, yet buys nothing until a new entry.
TEST_F(HexPurchase, TooFewCoinsNeedsALeaveAndAReEntry) {
    island.SetCoins(9);
    Stand(3.1f);
    island.SetCoins(10);
    island.Seconds(4.f);
    EXPECT_EQ(island.state("Farm"), HexState::ToBuy) << "no retry while standing";

    Leave();
    Stand(3.02f);
    EXPECT_EQ(island.state("Farm"), HexState::Open);
    EXPECT_EQ(island.coins(), 0);
}

TEST_F(HexPurchase, TwoColliderOfTheWorkerEnteringTogetherPayOnce) {
    island.SetCoins(100);
    // Only enters, so both colliders can be counted before the wait has run.
    Stand(0.f);
    EXPECT_EQ(island.machine("Farm")
                  ._colTrigger->GetComponent<HexPlayerTriggerEnter>()
                  ->PlayerCollidersInside(),
              2);
    island.Seconds(3.5f);
    // A payment for each collider would have left 80.
    EXPECT_EQ(island.coins(), 90);
    EXPECT_EQ(PlayerConfig::Instance()->OpenHexes(), 1);
}

// The second entry starts a wait of its own: 1 s in, nothing is paid although 3.5 s have passed
// since the first entry, and 2.1 s later, at 3.1 s, the price is taken once.
TEST_F(HexPurchase, LeavingDuringTheWaitLeavesNoPurchaseBehind) {
    island.SetCoins(100);
    Stand(2.f);
    Leave();
    island.Seconds(0.5f);
    Stand(1.f);  // 3.5 s after the first entry
    EXPECT_EQ(island.coins(), 100) << "the first wait was stopped";
    island.Seconds(2.1f);
    EXPECT_EQ(island.coins(), 90);
    EXPECT_EQ(island.state("Farm"), HexState::Open);
}

TEST_F(HexPurchase, OneColliderGoingAwayKeepsThePurchaseOfTheOther) {
    island.SetCoins(100);
    Stand(1.f);
    island.workerFeet().SetActive(false);  // its pair goes without an exit
    // Brings the stay to 3.1 s counted from the first entry; a wait begun anew when the feet went
    // would not have finished yet.
    island.Seconds(2.1f);
    EXPECT_EQ(island.coins(), 90);
}

TEST_F(HexPurchase, AHexOpenedDuringTheWaitIsNotPaidFor) {
    island.SetCoins(100);
    Stand(1.f);
    // Opens the hex without payment 1 s into the wait. The end of the wait must look at the state
    // again, or 10 coins would go for an open hex.
    island.machine("Farm").ChangeState(HexState::Open);
    island.Seconds(2.5f);
    EXPECT_EQ(island.coins(), 100);
}

TEST_F(HexPurchase, AWorkerThatVanishedDuringTheWaitBuysNothing) {
    island.SetCoins(100);
    Stand(1.f);
    // The wait has about two seconds left and the coins suffice, so only the worker's absence
    // keeps Farm for sale.
    island.world.DestroyImmediate(island.worker());
    island.Seconds(2.5f);
    EXPECT_EQ(island.coins(), 100);
    EXPECT_EQ(island.state("Farm"), HexState::ToBuy);
}

TEST_F(HexPurchase, OtherCollidersDoNotStartAPurchase) {
    island.SetCoins(100);
    // Both objects need the new tag, since a single player collider is enough to keep a purchase
    // going.
    island.worker().SetTag("Untagged");
    island.workerFeet().SetTag("Untagged");
    Stand(3.5f);
    EXPECT_EQ(island.coins(), 100);
}

TEST_F(HexPurchase, ACompletedPurchaseSetsOffItsEffects) {
    island.SetCoins(100);
    // Drops earlier requests, so that front() below belongs to this purchase.
    island.haptics().Clear();
    // One short of the threshold, so this purchase reaches it and moves the camera back.
    PlayerConfig::Instance()->SetOpenHexes(CameraCont::kFirstLevelHexes - 1);
    CameraCont& camera = island.followCamera();
    const float nearDistance = camera.distance();
    LogCapture log;
    Stand(3.02f);
    ASSERT_EQ(island.state("Farm"), HexState::Open);
    // Asserted because front() on an empty list is undefined.
    ASSERT_FALSE(island.haptics().requests().empty());
    EXPECT_EQ(island.haptics().requests().front().pulse.kind, HapticKind::MediumImpact);
    EXPECT_FLOAT_EQ(island.haptics().requests().front().pulse.seconds, 0.2f);
    EXPECT_EQ(PlayerConfig::Instance()->OpenHexes(), CameraCont::kFirstLevelHexes);
    EXPECT_FLOAT_EQ(camera.distance(), nearDistance + camera._distancePerLevel)
        << "the follow camera moved back a level";
    EXPECT_TRUE(island.effectsSource().isPlaying()) << "the purchase sound";
    ASSERT_TRUE(island.hex("Farm").build);
    EXPECT_FALSE(log.Contains("audio source is disabled"))
        << "the building's sound plays although its holder is still hidden";
}

TEST_F(HexPurchase, BuyingAConverterSiteRecordsItsRefundOffer) {
    island.SetCoins(100);
    // Stand is bound to Farm, so its steps are repeated here for Mill.
    island.PutWorkerOn("Mill");
    island.Frames(1);
    island.Seconds(3.02f);
    ASSERT_EQ(island.state("Mill"), HexState::Open);
    ASSERT_EQ(island.popUps().opened.size(), 1u);
    EXPECT_EQ(island.popUps().opened.front().HexType, HexType::State_Wood);
}

TEST_F(HexPurchase, ThePriceLabelShowsThePrice) {
    // The label is taken as the first child of the sale visual, so the order of children there
    // matters.
    const Text& label = *island.machine("Farm")
                             ._visualSale->transform()
                             .GetChild(0)
                             .gameObject()
                             .GetComponent<Text>();
    EXPECT_EQ(label.text(), "10");
}

}  // namespace
}  // namespace hexisle
