// Balance figures: reading reports, medians and ranges, and the two written forms.
#include "app/balance_figures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "interface/offers/offer_report.hpp"

namespace hexisle {
namespace {

// Turns bot run reports into comparable figures and writes them out. BalanceRunOf reads one report
// into a BalanceRun, BalanceRows groups the runs by profile and condenses each figure through
// SpreadOf, and BalanceJson and BalanceMarkdown write those same rows in two forms. A figure that
// a run did not reach travels as an empty optional until SpreadOf ranks it as infinity. That
// infinity stays inside SpreadOf, which drops a median that is not finite, so the writers meet
// only numbers or empty values. Nothing is kept between calls.
constexpr double kNotReached = std::numeric_limits<double>::infinity();

std::string Number(double value, int decimals) {
    // snprintf stops at the buffer's size, so an extremely long number would be cut to 47
    // characters instead of overflowing.
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

Json SpreadJson(const Spread& spread) {
    // An empty value becomes an explicit null, so every spread carries the same five keys whether
    // or not its figure was reached.
    auto optional = [](const std::optional<double>& value) {
        return value ? Json(*value) : Json(nullptr);
    };
    return {{"median", optional(spread.median)},
            {"low", optional(spread.low)},
            {"high", optional(spread.high)},
            {"reached", spread.reached},
            {"runs", spread.runs}};
}

Json RunJson(const BalanceRun& run) {
    Json regions = Json::array();
    for (const RegionOpening& region : run.regions)
        regions.push_back({{"name", region.name}, {"minute", region.minute}});
    Json hexes = Json::array();
    for (const auto& [minute, count] : run.hexes)
        hexes.push_back(Json::array({minute, count}));
    return {{"profile", std::string(NameOf(run.profile))},
            {"seed", run.seed},
            {"minutes", run.minutes},
            {"regionsOpened", regions},
            {"lastPurchaseMinute", run.lastPurchaseMinute},
            {"completeMinute", run.completeMinute ? Json(*run.completeMinute) : Json(nullptr)},
            {"coinsAtEnd", run.coinsAtEnd},
            {"longestWaitSeconds", run.longestWaitSeconds},
            {"offersShown", run.offersShown},
            {"offersPer10Minutes", run.OffersPer10Minutes()},
            {"coinsEarned", run.coinsEarned},
            {"collectAllCoins", run.collectAllCoins},
            {"collectAllShare", run.CollectAllShare()},
            {"hexesBought", hexes}};
}

}  // namespace

// Scans in report order and returns the first match. An empty result means the region did not open
// in this run, which SpreadOf then counts as not reached.
std::optional<double> BalanceRun::RegionMinute(const std::string& name) const {
    for (const RegionOpening& region : regions)
        if (region.name == name)
            return region.minute;
    return std::nullopt;
}

// A run of zero minutes gives 0 instead of a division by zero. Six offers in 40 minutes give 6 *
// 10 / 40 = 1.5.
double BalanceRun::OffersPer10Minutes() const noexcept {
    return minutes > 0.0 ? offersShown * 10.0 / minutes : 0.0;
}

// The cast matters: integer division would turn any share below one into 0. With 300 of 1200 coins
// the result is 0.25, and a run that earned nothing gives 0.
double BalanceRun::CollectAllShare() const noexcept {
    return coinsEarned > 0 ? static_cast<double>(collectAllCoins) / coinsEarned : 0.0;
}

// A missing key or a wrong type throws out of here, so no half-filled run is returned; RunBalance
// catches it and lists the run as a failure.
BalanceRun BalanceRunOf(BotProfile profile, std::uint32_t seed, const Json& report) {
    const Json& summary = report.at("summary");
    BalanceRun run;
    run.profile = profile;
    run.seed = seed;
    run.minutes = summary.at("gameMinutes").get<double>();
    for (const Json& region : summary.at("regionsOpened"))
        run.regions.push_back(
            {region.at("name").get<std::string>(), region.at("minute").get<double>()});
    run.lastPurchaseMinute = summary.at("lastPurchaseMinute").get<double>();
    // The key must be present even for an unfinished island: null leaves the optional empty, while
    // an absent key throws.
    if (const Json& complete = summary.at("completeMinute"); !complete.is_null())
        run.completeMinute = complete.get<double>();
    run.coinsAtEnd = summary.at("coinsAtEnd").get<std::int32_t>();
    run.longestWaitSeconds = summary.at("longestWaitSeconds").get<double>();
    run.coinsEarned = summary.at("coinsEarned").get<std::int64_t>();
    // Shown offers are summed over every kind, but coins are taken from the collect-all entry
    // alone. Without such an entry collectAllCoins stays 0.
    for (const auto& [name, offer] : summary.at("bonuses").at("offers").items()) {
        run.offersShown += offer.at("shown").get<int>();
        if (name == OfferKindName(OfferKind::CollectAll))
            run.collectAllCoins = offer.at("coinsTaken").get<std::int64_t>() +
                                  offer.at("coinsRefused").get<std::int64_t>();
    }
    const Json& samples = report.at("samples");
    // The first sample is the baseline, so hexes already bought at the start are not counted:
    // samples of 7, 9 and 12 become 0, 2 and 5. The empty check is needed because front() on an
    // empty array is not allowed.
    const int atStart = samples.empty() ? 0 : samples.front().at("hexesBought").get<int>();
    for (const Json& sample : samples)
        run.hexes.emplace_back(sample.at("minutes").get<double>(),
                               sample.at("hexesBought").get<int>() - atStart);
    return run;
}

// Works on the values of one figure for one profile. For 12, none and 10 the sorted list is 10,
// 12, infinity: median 12, low 10, high 12, reached 2 of 3 runs.
Spread SpreadOf(const std::vector<std::optional<double>>& values) {
    Spread spread;
    spread.runs = static_cast<int>(values.size());
    std::vector<double> sorted;
    sorted.reserve(values.size());
    for (const std::optional<double>& value : values) {
        sorted.push_back(value.value_or(kNotReached));
        if (!value)
            continue;
        ++spread.reached;
        // value_or seeds the minimum and maximum with the first reached value, so no artificial
        // start value can leak into the range.
        spread.low = std::min(spread.low.value_or(*value), *value);
        spread.high = std::max(spread.high.value_or(*value), *value);
    }
    if (sorted.empty())
        return spread;
    std::sort(sorted.begin(), sorted.end());
    // An even count averages the two middle values. If either is infinite, so is the mean: 10, 12,
    // infinity, infinity gives infinity, and the median stays empty although low and high are set.
    const std::size_t middle = sorted.size() / 2;
    const double median =
        sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
    if (std::isfinite(median))
        spread.median = median;
    return spread;
}

std::vector<BalanceRow> BalanceRows(const std::vector<BalanceRun>& runs,
                                    const std::vector<std::string>& regions) {
    // Describes one table row as data. The getter is a plain function pointer, so its lambda
    // cannot capture anything; the region name is therefore stored here and passed in as the
    // second argument. Rows that are not about a region leave it empty.
    struct Figure {
        std::string key;
        std::string label;
        int decimals;
        std::optional<double> (*value)(const BalanceRun&, const std::string&);
        std::string region;
    };
    std::vector<Figure> figures;
    figures.reserve(regions.size());
    // The order in which figures are added, regions first, is the row order of both the JSON table
    // and the Markdown.
    for (const std::string& region : regions)
        figures.push_back(
            {"regionOpened:" + region, region + " opened (min)", 1,
             [](const BalanceRun& run, const std::string& name) { return run.RegionMinute(name); },
             region});
    auto plain = [&figures](std::string key, std::string label, int decimals,
                            std::optional<double> (*value)(const BalanceRun&, const std::string&)) {
        figures.push_back({std::move(key), std::move(label), decimals, value, {}});
    };
    plain("lastPurchaseMinute", "last hex bought (min)", 1,
          [](const BalanceRun& run, const std::string&) -> std::optional<double> {
              return run.lastPurchaseMinute;
          });
    plain("completeMinute", "whole island bought (min)", 1,
          [](const BalanceRun& run, const std::string&) { return run.completeMinute; });
    plain("coinsAtEnd", "coins at the end", 0,
          [](const BalanceRun& run, const std::string&) -> std::optional<double> {
              return run.coinsAtEnd;
          });
    plain("longestWaitSeconds", "longest wait with nothing affordable, island unfinished (s)", 0,
          [](const BalanceRun& run, const std::string&) -> std::optional<double> {
              return run.longestWaitSeconds;
          });
    plain("offersPer10Minutes", "offers per 10 min", 1,
          [](const BalanceRun& run, const std::string&) -> std::optional<double> {
              return run.OffersPer10Minutes();
          });
    // Scaled to percent here, so a share of 0.25 shows as 25.0, while the per-run JSON keeps the
    // share between 0 and 1.
    plain("collectAllPercent", "coins from collect-all (%)", 1,
          [](const BalanceRun& run, const std::string&) -> std::optional<double> {
              return 100.0 * run.CollectAllShare();
          });

    std::vector<BalanceRow> rows;
    for (const Figure& figure : figures) {
        BalanceRow row{figure.key, figure.label, figure.decimals, {}};
        // Position in byProfile follows kBotProfiles. Both writers pair spreads with profile names
        // by that position, so the order must stay the same in all three places.
        for (std::size_t index = 0; index < kBotProfiles.size(); ++index) {
            // A profile without runs leaves this list empty, and its spread then reports 0 of 0
            // runs.
            std::vector<std::optional<double>> values;
            for (const BalanceRun& run : runs)
                if (run.profile == kBotProfiles[index])
                    values.push_back(figure.value(run, figure.region));
            row.byProfile[index] = SpreadOf(values);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Values 10.1, 12.3, 14.0 and two misses give "14.0 [10.1-14.0] (3/5 reached)", since the misses
// push the median up to the third value. Without a median the range is left out here, though the
// JSON still holds it.
std::string SpreadText(const Spread& spread, int decimals) {
    const std::string tally = std::to_string(spread.reached) + "/" + std::to_string(spread.runs);
    if (!spread.median)
        return "not reached (" + tally + ")";
    std::string text = Number(*spread.median, decimals);
    if (spread.low && spread.high)
        text += " [" + Number(*spread.low, decimals) + "-" + Number(*spread.high, decimals) + "]";
    if (spread.reached < spread.runs)
        text += " (" + tally + " reached)";
    return text;
}

Json BalanceJson(const std::vector<BalanceRun>& runs, const std::vector<BalanceRow>& rows,
                 double minutes, int seeds) {
    Json profiles = Json::array();
    for (const BotProfile profile : kBotProfiles)
        profiles.push_back(std::string(NameOf(profile)));
    Json table = Json::array();
    for (const BalanceRow& row : rows) {
        Json entry = {{"key", row.key}, {"label", row.label}, {"decimals", row.decimals}};
        // Spreads sit beside key, label and decimals under the profile's own name, so a profile
        // must not be named like one of those.
        for (std::size_t index = 0; index < kBotProfiles.size(); ++index)
            entry[std::string(NameOf(kBotProfiles[index]))] = SpreadJson(row.byProfile[index]);
        table.push_back(std::move(entry));
    }
    Json played = Json::array();
    for (const BalanceRun& run : runs)
        played.push_back(RunJson(run));
    return {{"minutes", minutes},
            {"seeds", seeds},
            {"profiles", profiles},
            {"table", table},
            {"runs", played}};
}

std::string BalanceMarkdown(const std::vector<BalanceRow>& rows, double minutes, int seeds) {
    // Appended piece by piece: GCC 12 warns falsely about a literal plus a string.
    std::string text;
    text.append("# Pacing over ").append(std::to_string(seeds)).append(" seeds, ");
    text.append(Number(minutes, 0)).append(" game minutes each\n\n");
    text.append("Median [lowest-highest] over the seeds of each profile.\n\n| figure |");
    for (const BotProfile profile : kBotProfiles)
        text.append(" ").append(NameOf(profile)).append(" |");
    text.append("\n|---|");
    // The opening piece already covers the figure column, so one more cell per profile makes the
    // separator as wide as the header.
    for (std::size_t index = 0; index < kBotProfiles.size(); ++index)
        text.append("---|");
    text += '\n';
    for (const BalanceRow& row : rows) {
        text.append("| ").append(row.label).append(" |");
        for (const Spread& spread : row.byProfile)
            text.append(" ").append(SpreadText(spread, row.decimals)).append(" |");
        text += '\n';
    }
    return text;
}

}  // namespace hexisle
