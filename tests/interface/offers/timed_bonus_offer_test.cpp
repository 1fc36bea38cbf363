// The boost and increase offers: the offered length and how refusals lengthen it, taking a bonus
// and its countdown to the end, the building effect while an increase runs, and the clock.
#include <gtest/gtest.h>

#include "offers_rig.hpp"

namespace hexisle::offers_test {
namespace {

// Tests for the two offers that grant a bonus for a limited time. Opening one lists the buildings
// and stops the clock; refusing lengthens the next offer, while taking it changes the listed
// buildings and starts a countdown in the manager's tab. When the countdown ends, the buildings
// get their normal values back. Since the rig steps in frames of 1/32 s, which add up without
// rounding, the tests can name the very frame on which a bonus ends.
struct TimedBonusOffers : ::testing::Test {
    // Offers are opened by hand here; the schedule would open its own on top.
    TimedBonusOffers() {
        rig.StartUp();
        rig.manager->StopAllRoutines();
    }

    // Each round opens the offer again, because a refusal closes it. With zero times nothing is
    // opened and the length stays as it was.
    void Refuse(TimedBonusOffer& offer, int times) {
        for (int i = 0; i < times; ++i) {
            offer.gameObject().SetActive(true);
            ASSERT_TRUE(offer.RejectButton->Click());
        }
    }
    [[nodiscard]] const std::string& offeredText(const TimedBonusOffer& offer) const {
        return offer.TextTime->text();
    }

    OffersRig rig;
};

TEST_F(TimedBonusOffers, RefusalsLengthenTheNextOfferUpToTheMaximum) {
    struct Case {
        const char* name;
        float designerLength;  // 0: from the table
        int refusals;
        const char* offered;
    };
    // A refusal adds 30 s as long as the length is still below 180. So 60 reaches 180 after four
    // and stays there, while 170 is below the limit, goes to 200 in one step and then stops.
    for (const Case c : {Case{"table length, no refusal", 0.f, 0, "60 seconds"},
                         Case{"60 refused four times", 0.f, 4, "180 seconds"},
                         Case{"60 refused five times stays", 0.f, 5, "180 seconds"},
                         Case{"170 refused once", 170.f, 1, "200 seconds"},
                         Case{"170 refused three times", 170.f, 3, "200 seconds"}}) {
        SCOPED_TRACE(c.name);
        PopUpBoost& boost = *rig.boost;
        // Zero makes the offer take its length from the table, here 60 s; another value is used as
        // it stands.
        boost.NextBoostTime = c.designerLength;
        Refuse(boost, c.refusals);
        boost.gameObject().SetActive(true);
        EXPECT_EQ(offeredText(boost), c.offered);
        // Closes the panel, so that activating it in the next case is a real opening again.
        ASSERT_TRUE(boost.RejectButton->Click());
        boost.NextBoostTime = 0.f;
    }
}

TEST_F(TimedBonusOffers, OpeningStopsTheClockAndEitherButtonStartsItAgain) {
    // Both pointers are cast to the shared base, since a braced list needs a single element type.
    for (TimedBonusOffer* offer : {static_cast<TimedBonusOffer*>(rig.boost.get()),
                                   static_cast<TimedBonusOffer*>(rig.increase.get())}) {
        SCOPED_TRACE(offer->name());
        offer->gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(rig.timeScale(), 0.f);
        // The list of buildings is filled by the opening itself, before any button is pressed.
        EXPECT_FALSE(offer->allBuilds.empty());
        ASSERT_TRUE(offer->RejectButton->Click());
        EXPECT_FLOAT_EQ(rig.timeScale(), 1.f);
        EXPECT_FALSE(OffersRig::Open(*offer));
    }
}

TEST_F(TimedBonusOffers, ATakenBoostSpeedsTheGeneratorsUntilItsCountdownRunsOut) {
    PopUpBoost& boost = *rig.boost;
    boost.gameObject().SetActive(true);
    ASSERT_TRUE(boost.GetBoostButton->Click());
    EXPECT_FALSE(OffersRig::Open(boost));
    EXPECT_FLOAT_EQ(rig.timeScale(), 1.f);
    EXPECT_FLOAT_EQ(rig.generator().timeDivider, PopUpBoost::kDefaultTimeDivider);
    TabBoost& tab = rig.tab(PopUpManager::kBoostTab);
    EXPECT_TRUE(tab.gameObject().activeSelf());

    rig.Seconds(5.f);
    // 60 s less 5 s leaves exactly 55, with no fraction that could be cut down to 54.
    EXPECT_EQ(tab.Text->text(), "00:55");
    rig.Seconds(55.f);
    EXPECT_EQ(tab.Text->text(), "00:00") << "the last counted frame";
    // At zero the bonus still runs. It is the next frame that finds no time left, hides the tab
    // and resets the divider to 1.
    EXPECT_TRUE(tab.gameObject().activeSelf());
    rig.scene.Frames(1);
    EXPECT_FALSE(tab.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rig.generator().timeDivider, 1.f);
    EXPECT_FALSE(rig.manager->tabs[PopUpManager::kBoostTab].IsActive);
}

TEST_F(TimedBonusOffers, ATakenIncreaseMultipliesStocksAndShowsTheBuildingEffect) {
    // Declared before the connection, so the list outlives the handler that writes to it.
    std::vector<bool> reported;
    const ScopedConnection listening =
        rig.manager->OnChangeBoost.Connect([&](bool on) { reported.push_back(on); });
    PopUpIncrease& increase = *rig.increase;
    increase.gameObject().SetActive(true);
    ASSERT_TRUE(increase.GetIncreaseButton->Click());
    EXPECT_EQ(rig.stock().ResMultip, PopUpIncrease::kDefaultCoinsMultip);
    EXPECT_TRUE(rig.fx->activeSelf());
    // Comparing the whole list also catches a signal sent twice.
    EXPECT_EQ(reported, std::vector<bool>{true});

    rig.Seconds(60.f);
    // As with the boost, the countdown reaches zero after 60 s and the bonus ends one frame later.
    rig.scene.Frames(1);
    EXPECT_EQ(rig.stock().ResMultip, 1);
    EXPECT_FALSE(rig.fx->activeSelf());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(TimedBonusOffers, TakingAnOfferTakesTheTablesLengthForTheNextOne) {
    PopUpBoost& boost = *rig.boost;
    // Two refusals take the table's 60 s to 60 + 30 + 30 = 120.
    Refuse(boost, 2);
    boost.gameObject().SetActive(true);
    ASSERT_EQ(offeredText(boost), "120 seconds");
    ASSERT_TRUE(boost.GetBoostButton->Click());
    EXPECT_FLOAT_EQ(rig.manager->tabs[PopUpManager::kBoostTab].Time, 120.f);
    // The 120 s went to the running bonus. The next offer starts from the table again, so earlier
    // refusals no longer count.
    EXPECT_FLOAT_EQ(boost.NextBoostTime, 60.f);
}

TEST_F(TimedBonusOffers, ABonusRunningOutUnderAnotherOfferLeavesTheClockStopped) {
    PopUpBoost& boost = *rig.boost;
    boost.gameObject().SetActive(true);
    ASSERT_TRUE(boost.GetBoostButton->Click());
    rig.Seconds(60.f);  // counted to its end; it ends on the next frame
    // Opened on the frame between zero and the end of the boost, so the clock already stands when
    // the boost ends.
    rig.collect->gameObject().SetActive(true);
    rig.scene.Frames(1);
    EXPECT_FALSE(rig.tab(PopUpManager::kBoostTab).gameObject().activeSelf());
    // The ending bonus must not restart the clock, since the open offer still holds it.
    EXPECT_FLOAT_EQ(rig.timeScale(), 0.f);
    EXPECT_TRUE(OffersRig::Open(*rig.collect));
}

TEST_F(TimedBonusOffers, BuildingsRaisedAfterTheOfferOpenedAreLeftAlone) {
    PopUpBoost& boost = *rig.boost;
    boost.gameObject().SetActive(true);
    // The boost reaches only the buildings listed when the offer opened. This one comes after that
    // and before the click, so its divider stays at 1.
    Build& later = rig.scene.AddBuilding({.name = "Late", .hexId = 2});
    ASSERT_TRUE(boost.GetBoostButton->Click());
    EXPECT_FLOAT_EQ(later.GetAbility<AutoMining>()->timeDivider, 1.f);
}

}  // namespace
}  // namespace hexisle::offers_test
