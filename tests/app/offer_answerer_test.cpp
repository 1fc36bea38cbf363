// The bot's answers to offers: the reply rule, and the taps on a game scene's offer panels with
// what the offers report of them.
#include "app/offer_answerer.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/offer_tally.hpp"
#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/services/simulated_ad_sdk.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {
namespace {

using content_test::SceneRig;

// Time open is weighed before anything else: at the fallback time the plain button wins even with
// an ad ready and the reward untapped. Before that, the reward needs both a loaded ad and a better
// payout, and a reward already tapped means waiting, so it is not tapped twice.
TEST(ChooseOfferReply, TakesTheRewardOnceWhileItCanBeHadAndFallsBackToThePlainButton) {
    constexpr double kFallback = 3.0;
    struct Case {
        const char* name;
        OfferMoment moment;
        OfferReply reply;
    };
    // The moments list, in order, ad ready, reward worth more, reward already tapped and seconds
    // open. The limit is inclusive: with a fallback of 3.0, a tapped reward waits at 1.0 s and
    // gives way to the plain button at exactly 3.0 s.
    const Case cases[] = {
        {"ad ready, reward worth it", {true, true, false, 0.0}, OfferReply::Reward},
        {"no ad loaded", {false, true, false, 0.0}, OfferReply::Plain},
        {"reward pays less than plain", {true, false, false, 0.0}, OfferReply::Plain},
        {"reward tapped, panel still open", {true, true, true, 1.0}, OfferReply::Wait},
        {"open too long after a tap", {true, true, true, kFallback}, OfferReply::Plain},
        {"open too long before any tap", {true, true, false, kFallback + 1.0}, OfferReply::Plain},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseOfferReply(c.moment, kFallback), c.reply) << c.name;
}

// The farm produces from the start, so the first collect-all offer (30 s in) has a stock to pay.
struct OfferRig {
    // The simulated ads go in before start-up, so the scene never starts against another SDK, and
    // the tally begins once the scene is up, before the first offer is due.
    explicit OfferRig(SimulatedAdSettings ads = {}) : rig(FarmingIsland()) {
        rig.world.System<AdSystem>().Replace(std::make_unique<SimulatedAdSdk>(ads));
        rig.StartUp();
        tally.Begin();
    }
    static IslandData FarmingIsland() {
        IslandData island = content_test::SmallIsland();
        island.hexes[1].hexState = HexState::Construct;
        return island;
    }
    // Runs a tenth of a second past the 30 s mark so that rounding in the frame steps cannot leave
    // the offer just short of opening. The check is an EXPECT because an ASSERT cannot be used in
    // a function that returns a value.
    PopUpCollectAll& OpenCollectAll() {
        rig.Seconds(30.1f);
        PopUpCollectAll& offer = *PopUpManager::Instance()->popUpCollect;
        EXPECT_TRUE(offer.gameObject().activeSelf());
        return offer;
    }
    // The rig is declared first so that it is built before the tally and the answerer and
    // destroyed after them.
    SceneRig rig;
    OfferTally tally;
    OfferAnswerer answerer;
};

TEST(OfferAnswerer, TakesTheDoubledCollectAllWhileAnAdIsLoadedAndTheAdPaysAfterItShows) {
    OfferRig offers;
    PopUpCollectAll& offer = offers.OpenCollectAll();
    // Read before the answer, which pays the stocks out. A worth of zero would make the doubled
    // and the plain payout look alike, hence the assertion after it.
    const std::int32_t worth = offer.StocksWorth();
    ASSERT_GT(worth, 0);
    const int before = offers.rig.coins();

    EXPECT_TRUE(offers.answerer.Answer(offers.rig.world));
    EXPECT_FALSE(offer.gameObject().activeSelf());
    // Answering has to leave the game clock at normal speed, or play would stay held up behind a
    // closed panel.
    EXPECT_FLOAT_EQ(offers.rig.world.clock().timeScale(), 1.f);
    // The coins arrive with the tap, while the watched ad is counted only after its showing ends.
    // The figures are therefore read twice, once on each side of that wait.
    EXPECT_EQ(offers.rig.coins(), before + 2 * worth);
    OfferFigures figures = offers.tally.Figures().of(OfferKind::CollectAll);
    EXPECT_EQ(figures.shown, 1);
    EXPECT_EQ(figures.taken, 1);
    EXPECT_EQ(figures.refused, 0);
    EXPECT_EQ(figures.coinsTaken, 2 * worth);
    EXPECT_EQ(figures.adsWatched, 0) << "the advertisement is still on screen";

    offers.rig.Seconds(static_cast<float>(SimulatedAdSettings{}.showSeconds + 0.5f));
    EXPECT_EQ(offers.tally.Figures().of(OfferKind::CollectAll).adsWatched, 1);
}

// A failure rate of 1 means no ad ever loads, which leads to the "no ad loaded" row of the reply
// table. The offer then counts as refused, and its coins go to coinsRefused although the player
// still receives the single worth.
TEST(OfferAnswerer, RefusesWithThePlainButtonWhenNoAdvertisementLoads) {
    OfferRig offers(SimulatedAdSettings{.loadFailureRate = 1.f});
    PopUpCollectAll& offer = offers.OpenCollectAll();
    const std::int32_t worth = offer.StocksWorth();
    const int before = offers.rig.coins();

    EXPECT_TRUE(offers.answerer.Answer(offers.rig.world));
    EXPECT_EQ(offers.rig.coins(), before + worth) << "the plain button still collects";
    const OfferFigures figures = offers.tally.Figures().of(OfferKind::CollectAll);
    EXPECT_EQ(figures.taken, 0);
    EXPECT_EQ(figures.refused, 1);
    EXPECT_EQ(figures.coinsRefused, worth);
}

TEST(OfferAnswerer, AnOfferWhoseRewardTapIsNotTakenGetsThePlainButtonAfterAFewRealSeconds) {
    OfferRig offers;
    PopUpCollectAll& offer = offers.OpenCollectAll();
    // A disabled button ignores the tap, so the panel stays open with the reward already tried.
    // The answerer must wait, then use the plain button.
    offer.ButtonCollectAll->SetInteractable(false);
    int frames = 0;
    // The cap of 600 frames is ten seconds at 60 frames a second, so an offer that never closes
    // fails the test instead of hanging it.
    while (offer.gameObject().activeSelf() && frames < 600) {
        (void)offers.answerer.Answer(offers.rig.world);
        offers.rig.Frames(1);
        ++frames;
    }
    EXPECT_FALSE(offer.gameObject().activeSelf());
    // Time is counted in frames rather than read from the game clock, whose scale an open offer
    // may change. The tolerance of 0.1 s is six frames.
    EXPECT_NEAR(frames / 60.0, OfferAnswerer::kFallbackSeconds, 0.1);
    EXPECT_FLOAT_EQ(offers.rig.world.clock().timeScale(), 1.f);
    EXPECT_EQ(offers.tally.Figures().of(OfferKind::CollectAll).refused, 1);
}

TEST(OfferAnswerer, AProfilesHabitReadsTheOfferFirstAndTakesTheRewardOnlyForItsShare) {
    struct Case {
        BotProfile profile;
        double readMin;
        double readMax;
    };
    for (const Case c : {Case{BotProfile::NoAds, 0.0, 0.0}, Case{BotProfile::Casual, 2.0, 4.0}}) {
        SCOPED_TRACE(std::string(NameOf(c.profile)));
        int rewards = 0;
        constexpr std::uint32_t kSeeds = 8;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            OfferRig offers;
            PopUpCollectAll& offer = offers.OpenCollectAll();
            // This answerer has the profile's habits and a seed of its own, and it stands in for
            // the rig's default one. Each seed gets a fresh rig so that no earlier offer affects
            // the result.
            OfferAnswerer answerer(HabitsOf(c.profile).offers, seed);
            int frames = 0;
            // Answer returns false while the offer is still being read, so the number of frames
            // before the first true is the reading time.
            while (!answerer.Answer(offers.rig.world) && frames < 600) {
                offers.rig.Frames(1);
                ++frames;
            }
            EXPECT_FALSE(offer.gameObject().activeSelf());
            // The margin of 0.02 s is a little over one frame (1/60 s is about 0.017), because an
            // answer can only fall on a frame boundary.
            EXPECT_GE(frames / 60.0, c.readMin - 0.02);
            EXPECT_LE(frames / 60.0, c.readMax + 0.02);
            rewards += offers.tally.Figures().of(OfferKind::CollectAll).taken;
        }
        // With no ads the reward must never be taken. The casual share is random by seed, so the
        // test only asks that both outcomes occur among the eight seeds; 0 or 8 rewards would mean
        // the share is ignored.
        if (c.profile == BotProfile::NoAds)
            EXPECT_EQ(rewards, 0);
        else
            EXPECT_TRUE(rewards > 0 && rewards < static_cast<int>(kSeeds)) << rewards;
    }
}

// The plain button refunds the purchase price once, so multipliers 0 and 1 pay no more than it
// does and must lead to the plain button even with an ad loaded. Only 3 makes the reward worth
// taking.
TEST(OfferAnswerer, TakesTheRefundRewardOnlyWhenItPaysMoreThanThePlainButton) {
    struct Case {
        std::int32_t multiplier;
        bool rewarded;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.multiplier);
        OfferRig offers;
        offers.rig.Seconds(2.f);  // the advertisement loads
        PopUpRefund& refund = *PopUpManager::Instance()->popUpRefund;
        refund.RefundMultiplier = c.multiplier;
        Hex& farm = offers.rig.hex("Meadow/Farm");
        // The panel is given its hex before it is shown, so it already knows what it refunds when
        // it opens.
        refund.SetPopUp(farm);
        refund.gameObject().SetActive(true);
        const int before = offers.rig.coins();

        EXPECT_TRUE(offers.answerer.Answer(offers.rig.world));
        // For a price of 10 this gives 10, 10 and 30 over the three cases: a multiplier of 0 still
        // pays the plain refund, not nothing.
        const std::int32_t paid = farm.costBuildPurchase * (c.rewarded ? c.multiplier : 1);
        EXPECT_EQ(offers.rig.coins(), before + paid);
        const OfferFigures figures = offers.tally.Figures().of(OfferKind::Refund);
        EXPECT_EQ(figures.shown, 1);
        EXPECT_EQ(figures.taken, c.rewarded ? 1 : 0);
        EXPECT_EQ(c.rewarded ? figures.coinsTaken : figures.coinsRefused, paid);
    }
}

}  // namespace
}  // namespace hexisle
