// RunSummary: what a headless run achieved, as a table for the terminal and as the JSON report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_ledger.hpp"
#include "app/offer_tally.hpp"
#include "app/run_recorder.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

struct RunSummary {
    double gameMinutes = 0.0;
    double realSeconds = 0.0;
    std::int64_t frames = 0;
    int hexesBought = 0;  // in this run
    int hexesOwned = 0;   // on the island at the end
    int hexCount = 0;
    double lastPurchaseMinute = 0.0;       // to the resolution of the samples; 0 without purchases
    std::optional<double> completeMinute;  // the island's last hex bought; none if some is left
    double longestWaitSeconds = 0.0;       // with something on sale and nothing affordable
    std::vector<RegionOpening> regions;
    int regionCount = 0;
    std::int64_t coinsEarned = 0;
    std::int64_t coinsSpent = 0;
    std::int32_t coinsAtEnd = 0;
    BonusFigures bonuses;        // offers answered and worker upgrades bought
    ProductionTally production;  // converters, shops and the cars that feed them

    [[nodiscard]] static RunSummary Of(const RunRecorder& recorder, double realSeconds,
                                       std::int64_t frames);
    // Game time over real time; 0 without real time.
    [[nodiscard]] double SpeedMultiple() const noexcept;
    [[nodiscard]] double FramesPerSecond() const noexcept;
};

// Aligned rows, one region per line with the minute it opened and how long it took after the one
// before.
[[nodiscard]] std::string SummaryTable(const RunSummary& summary);

// {"summary": {...}, "samples": [{"minutes", "coins", "hexesBought", "regionsOpen"}, ...]}
[[nodiscard]] Json ReportJson(const RunSummary& summary, const std::vector<RunSample>& samples);

}  // namespace hexisle
