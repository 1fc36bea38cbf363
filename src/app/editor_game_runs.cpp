// Play-tests and balancing runs of an edited island, each in a session of its own.
#include "app/editor_game_runs.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "app/balance_run.hpp"
#include "app/game_session.hpp"
#include "app/headless_runs.hpp"
#include "app/run_summary.hpp"
#include "editor/edit_error.hpp"

namespace hexisle {

// Creates the folder with any missing parents, so later runs can put their own folders and files
// below it.
EditorGameRuns::EditorGameRuns(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

Json EditorGameRuns::PlayTest(std::shared_ptr<const IslandData> island, double minutes) {
    RunOptions options;
    // The counter rises before use, so the first test gets "play-1" and the next "play-2".
    // Together with the fresh flag this keeps one test's saved data from reaching another.
    options.dataDir = folder_ / ("play-" + std::to_string(++plays_));
    options.fresh = true;
    std::filesystem::create_directories(options.dataDir);
    GameSession session(options, std::move(island));
    const BotRun run =
        PlayBot(session.world(), session.cellSize(), BotRunSettings{.minutes = minutes});
    session.world().Quit();
    // The samples go into building the report, but only its summary is returned, next to the same
    // summary as a text table.
    Json report = ReportJson(run.summary, run.samples);
    return {{"summary", report["summary"]}, {"table", SummaryTable(run.summary)}};
}

Json EditorGameRuns::Balance(std::shared_ptr<const IslandData> island,
                             const std::filesystem::path& out) {
    RunOptions options;
    // One seed keeps the run short enough to ask for from the editor, at the cost of showing a
    // single draw of each profile's habits.
    options.seeds = 1;
    options.minutes = RunOptions::kBalanceMinutes;
    options.out = out.empty() ? folder_ / "balance" : out;
    const BalanceOutputs outputs = RunBalance(options, island, nullptr);
    // Any failed run fails the whole request, and only the first message is passed on.
    if (!outputs.failures.empty())
        throw EditError("the balancing run failed: " + outputs.failures.front());
    // Picks the first run with the casual profile; its figures are the ones spelt out in the
    // answer.
    const auto casual =
        std::find_if(outputs.runs.begin(), outputs.runs.end(),
                     [](const BalanceRun& run) { return run.profile == BotProfile::Casual; });
    Json answer = {{"chart", outputs.chart.string()},
                   {"table", outputs.table.string()},
                   {"temporary", out.empty()}};
    // Without a casual run the "casual" key is left out altogether, so readers must test for it.
    // Within it, completeMinute is null when the run has no such minute.
    if (casual != outputs.runs.end()) {
        Json regions = Json::object();
        for (const RegionOpening& region : casual->regions)
            regions[region.name] = region.minute;
        answer["casual"] = {
            {"seed", casual->seed},
            {"minutes", casual->minutes},
            {"lastPurchaseMinute", casual->lastPurchaseMinute},
            {"completeMinute", casual->completeMinute ? Json(*casual->completeMinute) : Json()},
            {"coinsAtEnd", casual->coinsAtEnd},
            {"coinsEarned", casual->coinsEarned},
            {"longestWaitSeconds", casual->longestWaitSeconds},
            {"regionsOpened", std::move(regions)},
            {"hexes", casual->hexes}};
    }
    return answer;
}

}  // namespace hexisle
