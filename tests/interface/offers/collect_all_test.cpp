// The collect-all offer: the worth it shows, what either button pays, the coins that fly to the
// coin tab, buildings without a stock, and a running increase.
#include <gtest/gtest.h>

#include "offers_rig.hpp"

namespace hexisle::offers_test {
namespace {

// Tests for the offer that sells all stocks at once, on the shared rig with its one farm worth 40
// coins. Activating the panel opens the offer, which fills the labels and stops the clock;
// clicking a button pays, empties the stock, closes the panel and sends coins off. The fixture
// starts the rig and stops the manager's routines, so that no scheduled offer opens in the middle
// of a test.
struct CollectAllOffer : ::testing::Test {
    CollectAllOffer() {
        rig.StartUp();
        rig.manager->StopAllRoutines();
    }
    void OpenOffer() { rig.collect->gameObject().SetActive(true); }

    OffersRig rig;
};

TEST_F(CollectAllOffer, ShowsTheDoubledAndThePlainWorth) {
    // The farm holds 20 wheat at 2 coins each, so the plain worth is 40 and the doubled one 80.
    OpenOffer();
    EXPECT_EQ(rig.collect->TextAll->text(), "80");
    EXPECT_EQ(rig.collect->TextNoThx->text(), "Get 40 coins");
    EXPECT_FLOAT_EQ(rig.timeScale(), 0.f);
}

TEST(CollectAllPayment, EitherButtonPaysTheStocksAndSendsCoinsFlying) {
    struct Case {
        const char* button;
        int paid;
        int fewestCoins;
        int mostCoins;
    };
    // The number of coins is only held to a range, while the sum paid must be exact.
    for (const Case c : {Case{"NoThanks", 40, 3, 6}, Case{"CollectAll", 80, 7, 14}}) {
        SCOPED_TRACE(c.button);
        // Each case needs a new rig, since a payment empties the stock and the second button would
        // have nothing left to sell.
        OffersRig rig;
        rig.StartUp();
        rig.manager->StopAllRoutines();
        rig.collect->gameObject().SetActive(true);
        // Comparing through string_view compares the characters; two plain char pointers would be
        // compared by address.
        Button& button = std::string_view(c.button) == "NoThanks" ? *rig.collect->ButtonReject
                                                                  : *rig.collect->ButtonCollectAll;
        const int before = rig.scene.balance();
        ASSERT_TRUE(button.Click());
        EXPECT_EQ(rig.scene.balance(), before + c.paid);
        EXPECT_EQ(rig.stock().GetResCount(ResourceType::Wheat), 0);
        EXPECT_FALSE(OffersRig::Open(*rig.collect));
        EXPECT_FLOAT_EQ(rig.timeScale(), 1.f);
        const int coins = rig.flyingCoins();
        EXPECT_GE(coins, c.fewestCoins);
        EXPECT_LE(coins, c.mostCoins);

        // A tenth of a second beyond the longest flight, so even the slowest coin has landed.
        rig.Seconds(CoinUi::kMaxFlightSeconds + 0.1f);
        EXPECT_EQ(rig.flyingCoins(), 0) << "landed and back in the pool";
    }
}

TEST_F(CollectAllOffer, CoinsStartAroundTheRewardButtonAndFlyToTheCoinTab) {
    rig.collect->ButtonCollectAll->transform().SetPosition({100.f, 200.f, 0.f});
    OpenOffer();
    // Called directly to get an exact number of coins, without the payment that a click would
    // bring.
    rig.collect->SpawnCoins(5);
    const std::vector<CoinUi*> coins = rig.scene.world.FindObjectsOfType<CoinUi>();
    ASSERT_EQ(coins.size(), 5u);
    for (const CoinUi* coin : coins) {
        const glm::vec3 at = coin->transform().position();
        // The spread holds for each axis by itself, so coins start within a square around the
        // button, not a circle.
        EXPECT_LE(std::abs(at.x - 100.f), PopUpCollectAll::kCoinSpread);
        EXPECT_LE(std::abs(at.y - 200.f), PopUpCollectAll::kCoinSpread);
        // The coins are siblings of the panel. As its children they would vanish with it when the
        // offer closes.
        EXPECT_EQ(coin->transform().parent(), rig.collect->transform().parent());
    }
    // Closing the offer sets the clock going again. The click sends out coins of its own, but the
    // list above still holds the first five.
    rig.collect->ButtonReject->Click();
    // Stops short of the shortest flight, so the coin looked at is still on its way.
    rig.Seconds(CoinUi::kMinFlightSeconds - 0.1f);
    const glm::vec3 midway = coins.front()->transform().position();
    EXPECT_NE(midway, glm::vec3(100.f, 200.f, 0.f));
}

TEST_F(CollectAllOffer, ABuildingWithoutAStockCountsForNothingAndIsSkipped) {
    GameObject& bare = rig.scene.world.CreateObject("Bare");
    bare.AddComponent<Build>();
    rig.scene.Frames(1);
    OpenOffer();
    // The bare building is in the list beside the farm, yet the worth stays at 40 and the payment
    // at 80.
    EXPECT_EQ(rig.collect->allBuilds.size(), 2u);
    EXPECT_EQ(rig.collect->TextNoThx->text(), "Get 40 coins");
    const int before = rig.scene.balance();
    ASSERT_TRUE(rig.collect->ButtonCollectAll->Click());
    EXPECT_EQ(rig.scene.balance(), before + 80);
}

TEST_F(CollectAllOffer, ARunningIncreaseTriplesWhatItShowsAndPays) {
    // The increase is taken first, so that the multiplier is in place when the offer opens: 40 * 3
    // = 120 plain and 240 doubled.
    rig.increase->gameObject().SetActive(true);
    ASSERT_TRUE(rig.increase->GetIncreaseButton->Click());
    OpenOffer();
    EXPECT_EQ(rig.collect->TextAll->text(), "240");
    const int before = rig.scene.balance();
    ASSERT_TRUE(rig.collect->ButtonReject->Click());
    EXPECT_EQ(rig.scene.balance(), before + 120);
}

}  // namespace
}  // namespace hexisle::offers_test
