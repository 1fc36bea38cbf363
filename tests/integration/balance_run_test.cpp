// The balancing run as `hexisle --balance --seeds 2 --minutes 5` plays it: six runs in child
// processes, and a JSON document, a Markdown table and a chart that tell the same numbers.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/balance_run.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

// Plays the balance once into a temporary folder, then reads the written files back and checks
// them against each other. Each row of the JSON's table section is rebuilt as a Spread, formatted
// by SpreadText and compared as text with the Markdown cell in the same column, the columns
// following the JSON's profiles array. A second pass recomputes the coinsAtEnd median from the
// single runs, so an error shared by both tables would still show. The chart is checked by its
// file size alone.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The table's cells of the row with this label, profiles in column order.
std::vector<std::string> TableCells(const std::string& table, const std::string& label) {
    std::string start = "| ";
    start.append(label).append(" |");
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(start))
            continue;
        std::vector<std::string> cells;
        // The prefix is the label plus four characters, so for a label of five letters the cells
        // begin at position 9. Blank pieces are dropped, so an empty cell would shift the later
        // ones left; the caller's count check catches that.
        std::istringstream parts(line.substr(label.size() + 4));
        for (std::string cell; std::getline(parts, cell, '|');)
            if (const auto first = cell.find_first_not_of(' '); first != std::string::npos)
                cells.push_back(cell.substr(first, cell.find_last_not_of(' ') - first + 1));
        return cells;
    }
    return {};
}

// A null stands for a figure with no value; asking it for a double would throw.
std::optional<double> OptionalOf(const Json& value) {
    return value.is_null() ? std::nullopt : std::optional<double>(value.get<double>());
}

TEST(BalanceRun, TwoSeedsOfEveryProfileWriteATableJsonAndChartThatAgree) {
    TempDir dir("balance_run");
    RunOptions options;
    options.mode = RunMode::Balance;
    options.seeds = 2;
    options.minutes = 5.0;
    options.jobs = 6;
    options.out = dir.path();
    const BalanceOutputs outputs = RunBalance(options, GameSession::LoadIsland(options), nullptr);
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(outputs.failures.empty()) << outputs.failures.front();
    ASSERT_EQ(outputs.runs.size(), 6u);

    const Json json = Json::parse(ReadText(outputs.json));
    const std::string table = ReadText(outputs.table);
    EXPECT_TRUE(std::filesystem::file_size(outputs.chart) > 1000);

    const Json& runs = json.at("runs");
    ASSERT_EQ(runs.size(), 6u);
    const Json& profiles = json.at("profiles");
    for (const Json& row : json.at("table")) {
        const std::vector<std::string> cells = TableCells(table, row.at("label"));
        // Also catches a missing row, which comes back as no cells, before cells[column] could run
        // past the end.
        ASSERT_EQ(cells.size(), profiles.size()) << row.at("label");
        for (std::size_t column = 0; column < profiles.size(); ++column) {
            const Json& spread = row.at(profiles[column].get<std::string>());
            const Spread expected{OptionalOf(spread.at("median")), OptionalOf(spread.at("low")),
                                  OptionalOf(spread.at("high")), spread.at("reached"),
                                  spread.at("runs")};
            EXPECT_EQ(cells[column], SpreadText(expected, row.at("decimals")))
                << row.at("label") << " / " << profiles[column];
        }
    }
    // The table's medians come from the runs themselves: coins at the end of two seeds.
    for (const Json& profile : profiles) {
        std::vector<double> coins;
        for (const Json& run : runs)
            if (run.at("profile") == profile)
                coins.push_back(run.at("coinsAtEnd").get<double>());
        ASSERT_EQ(coins.size(), 2u);
        const auto row =
            std::find_if(json.at("table").begin(), json.at("table").end(),
                         [](const Json& entry) { return entry.at("key") == "coinsAtEnd"; });
        ASSERT_NE(row, json.at("table").end());
        // With two values the median is their mean: 100 and 300 coins give 200.
        EXPECT_DOUBLE_EQ((*row).at(profile.get<std::string>()).at("median").get<double>(),
                         (coins[0] + coins[1]) / 2.0);
        for (const Json& run : runs) {
            if (run.at("profile") == profile) {
                // The tolerance is 0.1 minute, so a run may miss the five minutes by six seconds.
                EXPECT_NEAR(run.at("minutes").get<double>(), 5.0, 0.1) << "less the start-up";
            }
        }
    }
}

}  // namespace
}  // namespace hexisle::integration
