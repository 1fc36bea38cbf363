// Offer lengths by open hexes, with half-open bands and both ends of the table covered, and the
// texts of the offered length and of a running countdown.
#include <gtest/gtest.h>

#include "interface/offers/offer_texts.hpp"
#include "interface/pop_up_manager.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Plain function tests for choosing an offer's length from a table of hex counts and for turning
// seconds into display text; no world is needed. The length cases sit on both sides of each row's
// count, and the text cases around whole seconds, zero and the full hour.
TEST(OfferLengths, EveryCountFindsARow) {
    const std::vector<TimeConfig> table{{5, 60.f}, {10, 90.f}, {20, 120.f}};
    struct Case {
        int hexCount;
        float length;
    };
    // A row holds from its own count up to, but not including, the next one: 9 gives 60 and 10
    // gives 90. Counts below the first row use that row, and counts from the last row on keep the
    // row before it, so 20 and 500 give 90.
    for (const Case c : {Case{0, 60.f}, Case{4, 60.f}, Case{5, 60.f}, Case{9, 60.f}, Case{10, 90.f},
                         Case{19, 90.f}, Case{20, 90.f}, Case{500, 90.f}}) {
        SCOPED_TRACE(c.hexCount);
        EXPECT_FLOAT_EQ(PopUpManager::GetTime(table, c.hexCount).Time, c.length);
    }
}

TEST(OfferLengths, AOneRowTableAlwaysGivesItsRowAndAnEmptyOneGivesNothing) {
    const std::vector<TimeConfig> single{{10, 75.f}};
    // Below, at and above the row's count of 10.
    for (const int count : {0, 10, 40})
        EXPECT_FLOAT_EQ(PopUpManager::GetTime(single, count).Time, 75.f);

    // The capture has to exist before the call whose message it should hold.
    LogCapture log;
    EXPECT_FLOAT_EQ(PopUpManager::GetTime({}, 3).Time, 0.f);
    EXPECT_TRUE(log.Contains(PopUpManager::kNoLengthTableLog));
}

TEST(OfferTexts, TheCountdownShowsMinutesAndSecondsWithinTheHour) {
    struct Case {
        float remaining;
        const char* text;
    };
    // Fractions are cut, not rounded, so 65.9 gives 01:05. Values below zero show as zero, and
    // whole hours drop out: 3725 s is 62 min 5 s, shown as 02:05.
    for (const Case c : {Case{65.9f, "01:05"}, Case{59.99f, "00:59"}, Case{0.4f, "00:00"},
                         Case{-0.03f, "00:00"}, Case{3599.f, "59:59"}, Case{3725.f, "02:05"}}) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(CountdownText(c.remaining), c.text);
    }
}

TEST(OfferTexts, TheOfferedLengthHasNoTrailingZeros) {
    EXPECT_EQ(LengthText(90.f), "90 seconds");
    EXPECT_EQ(LengthText(90.5f), "90.5 seconds");
}

}  // namespace
}  // namespace hexisle
