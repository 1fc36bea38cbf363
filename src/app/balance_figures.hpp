// Balance figures: what one bot run says about pacing, read from its report, and the spread of
// each figure over the seeds of a profile, as the balancing run's JSON and Markdown table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bot_profile.hpp"
#include "app/run_recorder.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

struct BalanceRun {
    BotProfile profile = BotProfile::Eager;
    std::uint32_t seed = 0;
    double minutes = 0.0;  // game minutes played
    std::vector<RegionOpening> regions;
    double lastPurchaseMinute = 0.0;
    std::optional<double> completeMinute;
    std::int32_t coinsAtEnd = 0;
    double longestWaitSeconds = 0.0;
    int offersShown = 0;
    std::int64_t coinsEarned = 0;
    std::int64_t collectAllCoins = 0;           // paid by collect-all, taken or refused
    std::vector<std::pair<double, int>> hexes;  // (minute, hexes bought in this run)

    [[nodiscard]] std::optional<double> RegionMinute(const std::string& name) const;
    [[nodiscard]] double OffersPer10Minutes() const noexcept;
    [[nodiscard]] double CollectAllShare() const noexcept;  // of the coins earned, 0 to 1
};

// Throws Json's error for a report without the fields of ReportJson.
[[nodiscard]] BalanceRun BalanceRunOf(BotProfile profile, std::uint32_t seed, const Json& report);

// Over the seeds of one profile. A value a run never reached (a region that did not open) counts
// above every reached one, so the median is none once half the runs or more missed it.
struct Spread {
    std::optional<double> median;
    std::optional<double> low;  // of the reached values
    std::optional<double> high;
    int reached = 0;
    int runs = 0;
};

[[nodiscard]] Spread SpreadOf(const std::vector<std::optional<double>>& values);

struct BalanceRow {
    std::string key;    // for the JSON: "regionOpened:Fields", "completeMinute", ...
    std::string label;  // for the table
    int decimals = 1;
    std::array<Spread, kBotProfiles.size()> byProfile{};
};

// One row per region opening (in the order given), then the last hex, the whole island, the
// coins at the end, the longest wait, offers per 10 minutes and the share of collect-all.
[[nodiscard]] std::vector<BalanceRow> BalanceRows(const std::vector<BalanceRun>& runs,
                                                  const std::vector<std::string>& regions);

// "12.3 [10.1-14.0]", with " (3/5 reached)" when some runs missed it; "not reached (1/5)".
[[nodiscard]] std::string SpreadText(const Spread& spread, int decimals);

// {"minutes", "seeds", "profiles", "table": [{key, label, <profile>: {median, low, high,
// reached, runs}}], "runs": [...]}
[[nodiscard]] Json BalanceJson(const std::vector<BalanceRun>& runs,
                               const std::vector<BalanceRow>& rows, double minutes, int seeds);
// A heading and one table, profiles as columns.
[[nodiscard]] std::string BalanceMarkdown(const std::vector<BalanceRow>& rows, double minutes,
                                          int seeds);

}  // namespace hexisle
