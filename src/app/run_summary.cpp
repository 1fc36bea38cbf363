// RunSummary: the closing table and the report document.
#include "app/run_summary.hpp"

#include <cstdio>

namespace hexisle {
namespace {

// Condenses a RunRecorder's figures into a RunSummary, then renders that as an aligned text table
// or, together with the samples, as a JSON document. Both renderings read the summary and not the
// recorder, so they agree on the figures. Take the summary after the recorder's Close, which adds
// the final sample that the last purchase time is searched in. Format builds table rows in a fixed
// buffer: a row must fit in 159 characters, newline included, because snprintf cuts off the rest.
std::string Format(const char* format, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

}  // namespace

RunSummary RunSummary::Of(const RunRecorder& recorder, double realSeconds, std::int64_t frames) {
    RunSummary summary;
    summary.gameMinutes = recorder.minutes();
    summary.realSeconds = realSeconds;
    summary.frames = frames;
    summary.hexesOwned = recorder.BoughtHexes();
    // Hexes from earlier runs are taken out: 12 owned now and 9 at the start give 3 bought.
    summary.hexesBought = summary.hexesOwned - recorder.hexesAtStart();
    summary.hexCount = recorder.hexCount();
    // A sample's hexesBought counts owned hexes, hence the comparison with hexesOwned. The first
    // sample to reach the final count dates the last purchase: counts of 9, 11, 12, 12 pick the
    // third. Without purchases the very first sample could match, so the minute then stays 0.
    for (const RunSample& sample : recorder.samples())
        if (summary.hexesBought > 0 && sample.hexesBought == summary.hexesOwned) {
            summary.lastPurchaseMinute = sample.minutes;
            break;
        }
    summary.completeMinute = recorder.completeMinute();
    summary.longestWaitSeconds = recorder.longestWaitSeconds();
    summary.regions = recorder.openings();
    summary.regionCount = recorder.regionCount();
    summary.coinsEarned = recorder.coinsEarned();
    summary.coinsSpent = recorder.coinsSpent();
    summary.coinsAtEnd = recorder.coins();
    summary.bonuses = recorder.offers().Figures();
    summary.production = recorder.production();
    return summary;
}

double RunSummary::SpeedMultiple() const noexcept {
    // 30 game minutes in 12 real seconds give 30 * 60 / 12 = 150.
    return realSeconds > 0.0 ? gameMinutes * 60.0 / realSeconds : 0.0;
}

double RunSummary::FramesPerSecond() const noexcept {
    return realSeconds > 0.0 ? static_cast<double>(frames) / realSeconds : 0.0;
}

std::string SummaryTable(const RunSummary& summary) {
    std::string table;
    table += Format("%-22s %.1f\n", "game minutes", summary.gameMinutes);
    table += Format("%-22s %d (owned %d of %d)\n", "hexes bought", summary.hexesBought,
                    summary.hexesOwned, summary.hexCount);
    // Without purchases the minute is 0, which would read as a purchase at the start, so the row
    // is left out.
    if (summary.hexesBought > 0)
        table += Format("%-22s %.1f min\n", "last hex bought at", summary.lastPurchaseMinute);
    if (summary.completeMinute)
        table += Format("%-22s %.1f min\n", "island complete at", *summary.completeMinute);
    table += Format("%-22s %.0f s\n", "longest wait to buy", summary.longestWaitSeconds);
    table +=
        Format("%-22s %zu of %d\n", "regions open", summary.regions.size(), summary.regionCount);
    // Gaps are taken between neighbours in the list, which the recorder fills in order of opening:
    // minutes 0, 4.5 and 11 print +0.0, +4.5 and +6.5. The two-space indent and the 20-wide name
    // together match the 22-wide labels of the other rows.
    double previous = 0.0;
    for (const RegionOpening& region : summary.regions) {
        table += Format("  %-20s opened at %6.1f min  (+%.1f)\n", region.name.c_str(),
                        region.minute, region.minute - previous);
        previous = region.minute;
    }
    // The type behind std::int64_t differs between platforms, and a variadic call does not convert
    // it, so the cast makes it match %lld.
    table += Format("%-22s %lld\n", "coins earned", static_cast<long long>(summary.coinsEarned));
    table += Format("%-22s %lld\n", "coins spent", static_cast<long long>(summary.coinsSpent));
    table += Format("%-22s %d\n", "coins at the end", summary.coinsAtEnd);
    table += ProductionRows(summary.production);
    table += Format("%-22s\n", "offers");
    table += BonusRows(summary.bonuses);
    table += Format("%-22s %.0fx real time (%lld frames in %.2f s, %.0f fps)\n", "simulated speed",
                    summary.SpeedMultiple(), static_cast<long long>(summary.frames),
                    summary.realSeconds, summary.FramesPerSecond());
    return table;
}

Json ReportJson(const RunSummary& summary, const std::vector<RunSample>& samples) {
    Json regions = Json::array();
    for (const RegionOpening& region : summary.regions)
        regions.push_back({{"name", region.name}, {"minute", region.minute}});
    // In this series hexesBought includes hexes from earlier runs, while the summary's figure of
    // that name covers this run only: 12 in the last sample can stand beside 3 in the summary.
    Json series = Json::array();
    for (const RunSample& sample : samples)
        series.push_back({{"minutes", sample.minutes},
                          {"coins", sample.coins},
                          {"hexesBought", sample.hexesBought},
                          {"regionsOpen", sample.regionsOpen}});
    // An unfinished island gives a null completeMinute, while lastPurchaseMinute is 0 when nothing
    // was bought, so a reader has to check hexesBought first.
    return {{"summary",
             {{"gameMinutes", summary.gameMinutes},
              {"realSeconds", summary.realSeconds},
              {"frames", summary.frames},
              {"speedMultiple", summary.SpeedMultiple()},
              {"hexesBought", summary.hexesBought},
              {"hexesOwned", summary.hexesOwned},
              {"hexCount", summary.hexCount},
              {"lastPurchaseMinute", summary.lastPurchaseMinute},
              {"completeMinute",
               summary.completeMinute ? Json(*summary.completeMinute) : Json(nullptr)},
              {"longestWaitSeconds", summary.longestWaitSeconds},
              {"regionCount", summary.regionCount},
              {"regionsOpened", regions},
              {"bonuses", BonusJson(summary.bonuses)},
              {"coinsEarned", summary.coinsEarned},
              {"coinsSpent", summary.coinsSpent},
              {"coinsAtEnd", summary.coinsAtEnd},
              {"production", ProductionJson(summary.production)}}},
            {"samples", series}};
}

}  // namespace hexisle
