// The refund check: pairs open at start-up recorded silently, a new converter or shop pair
// offered once per run, generators never, and the two ways the offer pays.
#include "interface/pop_up_manager.hpp"

#include <gtest/gtest.h>

#include "interface/pop_up_refund.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "world/fixture/fixture_island.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;
using fixture::IslandPlan;

// Default island plus a second wood converter beside Home and a farm shop beside Home.
IslandPlan RefundIsland() {
    // Both extra hexes start closed. Mill2 repeats the wood converter pair of Mill, while Market
    // brings in a pair that is not yet open, so the tests can tell a repeated pair from a new one.
    IslandPlan plan = fixture::DefaultIsland();
    plan.startCoins = 500;
    plan.regions[0].hexes.push_back({.name = "Mill2",
                                     .q = 0,
                                     .r = -1,
                                     .state = HexState::Close,
                                     .hexType = HexType::State_Wood,
                                     .buildType = BuildType::Converter,
                                     .costBuildPurchase = 70});
    plan.regions[0].hexes.push_back({.name = "Market",
                                     .q = 1,
                                     .r = -1,
                                     .state = HexState::Close,
                                     .hexType = HexType::State_Farm,
                                     .buildType = BuildType::Shop,
                                     .costBuildPurchase = 25});
    return plan;
}

// Wires an offer panel by hand into the island's pop-up manager: two texts, an icon and two
// buttons under one parent, with a multiplier of 3. StartUp is left to the tests, because what is
// open before it and what is bought after it are treated differently.
struct RefundCheck : ::testing::Test {
    FixtureIsland island{RefundIsland()};
    Ref<PopUpRefund> offer;

    RefundCheck() {
        World& world = island.world;
        GameObject& panel = world.CreateObject("PopUpRefund");
        PopUpRefund& refund = panel.AddComponent<PopUpRefund>();
        refund.textCost = world.CreateObject("Cost", &panel.transform()).AddComponent<Text>();
        refund.NameBuild = world.CreateObject("Name", &panel.transform()).AddComponent<Text>();
        refund.IconBuild = world.CreateObject("Icon", &panel.transform()).AddComponent<Image>();
        refund.RefundButtonRw =
            world.CreateObject("Reward", &panel.transform()).AddComponent<Button>();
        refund.RefundButton =
            world.CreateObject("Plain", &panel.transform()).AddComponent<Button>();
        refund.RefundMultiplier = 3;
        // The panel has to start hidden, as offered() reads nothing but its active flag.
        panel.SetActive(false);
        island.popUps().popUpRefund = refund;
        offer = refund;
    }
    // The purchase's own order: the state machine opens the hex, then the check runs.
    void Buy(std::string_view name) {
        island.machine(name).ChangeState(HexState::Open);
        island.popUps().CheckShowRefund(true);
    }
    [[nodiscard]] bool offered() const { return offer->gameObject().activeSelf(); }
    // Dismisses the offer without pressing a button, so nothing is paid. The time scale has to be
    // put back by hand, because the offer set it to 0 and hiding the panel directly does not go
    // through the buttons that restore it.
    void Close() {
        offer->gameObject().SetActive(false);
        island.world.clock().SetTimeScale(1.f);
    }
};

TEST_F(RefundCheck, ChecksBeforeTheSilentStartUpCheckAreIgnored) {
    // StartUp has not been called here, so the check must neither offer nor record the pair,
    // although the hex is open and the check is asked to show.
    island.machine("Mill").ChangeState(HexState::Open);
    island.popUps().CheckShowRefund(true);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(island.popUps().opened.empty());
}

TEST_F(RefundCheck, ANewConverterPairIsOfferedOnceAndGeneratorsNever) {
    island.StartUp();
    ASSERT_TRUE(island.popUps().isActive);
    Buy("Farm");
    EXPECT_FALSE(offered()) << "a generator";

    Buy("Mill");
    ASSERT_TRUE(offered());
    EXPECT_FLOAT_EQ(island.world.clock().timeScale(), 0.f) << "the offer stops the game";
    EXPECT_EQ(offer->textCost->text(), "+40");
    EXPECT_EQ(offer->NameBuild->text(), "Plank Works");
    // An offered pair is also recorded, and this record is what keeps Mill2 from being offered
    // below.
    EXPECT_TRUE(island.popUps().CheckOpenedContains({HexType::State_Wood, BuildType::Converter}));
    Close();

    // Mill2 costs 70 against 40 for Mill, but the price plays no part in the comparison; the hex
    // type and building type alone decide.
    Buy("Mill2");
    EXPECT_FALSE(offered()) << "the same (hex type, building type) pair";
    Buy("Market");
    EXPECT_TRUE(offered()) << "a shop is a new pair";
    EXPECT_EQ(offer->textCost->text(), "+25");
}

TEST_F(RefundCheck, PairsOpenAtStartUpAreRecordedSilently) {
    // Opened before StartUp, so the silent check finds the pair and records it. The later purchase
    // of Mill2 then counts as a repeat, even though no offer was ever made for that pair.
    island.machine("Mill").ChangeState(HexState::Open);
    island.StartUp();
    EXPECT_FALSE(offered());
    EXPECT_TRUE(island.popUps().CheckOpenedContains({HexType::State_Wood, BuildType::Converter}));
    Buy("Mill2");
    EXPECT_FALSE(offered());
}

TEST_F(RefundCheck, TheRewardPaysThePriceTimesTheMultiplierAndThePlainButtonThePrice) {
    struct Case {
        const char* button;
        int paid;
    };
    island.StartUp();
    int round = 0;
    // Mill costs 40, so the reward button pays 40 * 3 = 120; Market costs 25 and the plain button
    // pays just that.
    for (const Case c : {Case{"Reward", 40 * 3}, Case{"Plain", 25}}) {
        SCOPED_TRACE(c.button);
        // A pair is offered once per run, so the second round needs a building of another pair;
        // buying Mill2 there would bring up no offer.
        Buy(round++ == 0 ? "Mill" : "Market");
        ASSERT_TRUE(offered());
        // Read after the purchase, so the difference below is the button's payment alone.
        const int before = island.coins();
        Button& button =
            std::string_view(c.button) == "Reward" ? *offer->RefundButtonRw : *offer->RefundButton;
        ASSERT_TRUE(button.Click());
        EXPECT_EQ(island.coins(), before + c.paid);
        // Either button hides the panel and sets the clock going again, so the next round starts
        // clean without a call to Close().
        EXPECT_FALSE(offered());
        EXPECT_FLOAT_EQ(island.world.clock().timeScale(), 1.f);
    }
}

}  // namespace
}  // namespace hexisle
