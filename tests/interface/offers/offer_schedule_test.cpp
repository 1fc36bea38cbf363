// The offer schedule: the first collect-all offer after 30 s of game time, nothing while the
// clock stands, then the boost or increase offer chosen by what is running.
#include <gtest/gtest.h>

#include "offers_rig.hpp"

namespace hexisle::offers_test {
namespace {

// Past the first offer, refused, so the next one is the boost or increase offer.
void ToBoostStage(OffersRig& rig) {
    rig.StartUp();
    // The extra 0.1 s keeps frame rounding from leaving the clock just short of the 30 s mark.
    rig.Seconds(30.1f);
    ASSERT_TRUE(OffersRig::Open(*rig.collect));
    // The refusal is needed to go on: an open offer holds the clock at zero, and the wait for the
    // next one would never pass.
    ASSERT_TRUE(rig.collect->ButtonReject->Click());
    ASSERT_EQ(rig.manager->stage(), 1);
}

// GoogleTest builds a new fixture for each test, so no stage, clock or open offer carries over.
struct OfferSchedule : ::testing::Test {
    OffersRig rig;
};

TEST_F(OfferSchedule, TheFirstOfferIsCollectAllAfterThirtySecondsOfGameTime) {
    rig.StartUp();
    // The two waits bracket the mark: closed at 29.8 s, open at 30.1 s.
    rig.Seconds(29.8f);
    EXPECT_FALSE(OffersRig::Open(*rig.collect));
    rig.Seconds(0.3f);
    EXPECT_TRUE(OffersRig::Open(*rig.collect));
    EXPECT_FALSE(OffersRig::Open(*rig.boost));
    EXPECT_FALSE(OffersRig::Open(*rig.increase));
    EXPECT_FLOAT_EQ(rig.timeScale(), 0.f) << "an open offer stops the clock";
    EXPECT_EQ(rig.manager->stage(), 1);
}

TEST_F(OfferSchedule, ACollectAllWorthNothingIsPassedOverAndTheOtherKindComesNext) {
    // A single frame takes the place of StartUp, which leaves the collect-all offer with nothing
    // to pay; the assertion below guards that premise.
    rig.scene.Frames(1);
    ASSERT_EQ(rig.collect->WorthNow(), 0);
    rig.Seconds(30.1f);
    EXPECT_FALSE(OffersRig::Open(*rig.collect));
    EXPECT_FLOAT_EQ(rig.timeScale(), 1.f);
    // The turn is used up although nothing opened, so the next one belongs to the other kind.
    EXPECT_EQ(rig.manager->stage(), 1);
    rig.Seconds(30.f);
    // Two unequal bools mean exactly one offer is open, which the choice below relies on.
    ASSERT_NE(OffersRig::Open(*rig.boost), OffersRig::Open(*rig.increase));
    // The cast gives both branches of the conditional the common base type; without it the two
    // offer classes would not match.
    const TimedBonusOffer& opened =
        OffersRig::Open(*rig.boost) ? static_cast<TimedBonusOffer&>(*rig.boost) : *rig.increase;
    EXPECT_FLOAT_EQ(opened.NextBoostTime, kLengths.front().Time) << "nothing was lengthened";
}

TEST_F(OfferSchedule, NoOfferComesWhileTheClockStandsNorWhileOneIsOpen) {
    rig.scene.world.clock().SetTimeScale(0.f);
    rig.StartUp();
    // Frames still run for 120 s, four times the wait, but at time scale 0 the game clock gains
    // nothing.
    rig.Seconds(120.f);
    EXPECT_FALSE(OffersRig::Open(*rig.collect));

    rig.scene.world.clock().SetTimeScale(1.f);
    rig.Seconds(30.1f);
    ASSERT_TRUE(OffersRig::Open(*rig.collect));
    rig.Seconds(120.f);
    EXPECT_FALSE(OffersRig::Open(*rig.boost) || OffersRig::Open(*rig.increase))
        << "time with an offer open does not count";
}

// Each row needs an untouched schedule, so the loop builds its own rig instead of using the
// fixture. The row with nothing running is left out because its outcome is not fixed; the last
// test covers it.
TEST(OfferScheduleStages, TheSecondOfferDependsOnWhatIsRunning) {
    enum class Opens { Boost, Increase, Nothing };
    struct Case {
        const char* name;
        bool boostRuns;
        bool increaseRuns;
        Opens opens;
    };
    for (const Case c : {Case{"boost runs", true, false, Opens::Increase},
                         Case{"increase runs", false, true, Opens::Boost},
                         Case{"both run", true, true, Opens::Nothing}}) {
        SCOPED_TRACE(c.name);
        OffersRig rig;
        ToBoostStage(rig);
        // An active tab is what counts as running here, so no offer has to be accepted first. Both
        // flags are set in each row, the false ones too.
        rig.tab(PopUpManager::kBoostTab).gameObject().SetActive(c.boostRuns);
        rig.tab(PopUpManager::kIncreaseTab).gameObject().SetActive(c.increaseRuns);
        rig.Seconds(30.1f);
        EXPECT_EQ(OffersRig::Open(*rig.boost), c.opens == Opens::Boost);
        EXPECT_EQ(OffersRig::Open(*rig.increase), c.opens == Opens::Increase);
        EXPECT_EQ(rig.manager->stage(), 0) << "the stage flips back even with nothing open";
    }
}

TEST_F(OfferSchedule, WithNothingRunningEitherOfferMayCome) {
    ToBoostStage(rig);
    rig.Seconds(30.1f);
    // Either kind may be chosen, so the test asks only that exactly one is open.
    EXPECT_NE(OffersRig::Open(*rig.boost), OffersRig::Open(*rig.increase));
    EXPECT_FALSE(OffersRig::Open(*rig.collect));
}

}  // namespace
}  // namespace hexisle::offers_test
