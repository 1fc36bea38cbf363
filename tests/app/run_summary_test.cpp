// Tests of the closing table and the report document of a run.
#include "app/run_summary.hpp"

#include <gtest/gtest.h>

#include "app/progress_bar.hpp"

namespace hexisle {
namespace {

// Fixed figures that the expected strings below are worked out from: 15 game minutes are 900
// seconds, and 900 / 0.5 real seconds gives the speed multiple of 1800.
RunSummary Sample() {
    RunSummary summary;
    summary.gameMinutes = 15.0;
    summary.realSeconds = 0.5;
    summary.frames = 54000;
    summary.hexesBought = 20;
    summary.hexesOwned = 21;
    summary.hexCount = 96;
    summary.lastPurchaseMinute = 14.5;
    // Minutes rise from row to row, so the time each region took is the difference to the row
    // before: 6.5 - 0.0 = 6.5 and 14.0 - 6.5 = 7.5. Three rows against a regionCount of 6 give "3
    // of 6".
    summary.regions = {{"Farmland", 0.0}, {"MEN", 6.5}, {"Coast", 14.0}};
    summary.regionCount = 6;
    summary.coinsEarned = 1234;
    summary.coinsSpent = 1200;
    summary.coinsAtEnd = 54;
    return summary;
}

TEST(RunSummary, TableShowsEachRegionWithItsMinuteAndTheTimeItTook) {
    const std::string table = SummaryTable(Sample());
    for (const char* expected : {"game minutes", "15.0", "hexes bought", "20 (owned 21 of 96)",
                                 "regions open", "3 of 6", "last hex bought at     14.5 min",
                                 "coins earned", "1234", "coins spent", "1200", "1800x real time"})
        EXPECT_NE(table.find(expected), std::string::npos) << expected << " in\n" << table;
    EXPECT_NE(table.find("MEN"), std::string::npos);
    EXPECT_NE(table.find("6.5 min  (+6.5)"), std::string::npos) << table;
    EXPECT_NE(table.find("14.0 min  (+7.5)"), std::string::npos) << table;
}

TEST(RunSummary, ReportHoldsTheSummaryAndTheSeries) {
    const Json report = ReportJson(Sample(), {{0.0, 20, 1, 1}, {5.0, 80, 4, 1}});
    EXPECT_DOUBLE_EQ(report["summary"]["speedMultiple"].get<double>(), 1800.0);
    EXPECT_EQ(report["summary"]["regionsOpened"][1]["name"], "MEN");
    EXPECT_EQ(report["samples"].size(), 2u);
    EXPECT_EQ(report["samples"][1]["hexesBought"], 4);
    // A summary that nobody filled in must give exactly 0, not infinity or NaN.
    EXPECT_EQ(RunSummary{}.SpeedMultiple(), 0.0);
}

TEST(ProgressBar, LineShowsMinutesHexesAndCoins) {
    // 45 of 90 minutes is half, which fills 5 of the 10 cells.
    EXPECT_EQ(FormatProgress({45.0, 90.0, 30, 96, 1500}, 10),
              "[#####.....]   45.0/90 min  hexes 30/96  coins 1500");
    // 200 of 90 minutes must stop at a full bar; six characters are the two brackets and the 4
    // cells.
    EXPECT_EQ(FormatProgress({200.0, 90.0, 0, 0, 0}, 4).substr(0, 6), "[####]");
    ProgressBar silent(stderr, false);
    EXPECT_FALSE(silent.Due());
}

}  // namespace
}  // namespace hexisle
