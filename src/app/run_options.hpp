// RunOptions: what the command line asks of one start of the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot_profile.hpp"

namespace hexisle {

enum class RunMode { Game, Demo, Bot, Control, Screenshot, Balance, Edit, EditControl };

// A window size asked on the command line, in window points.
struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct RunOptions {
    static constexpr double kDemoMinutes = 3.0;
    static constexpr double kBotMinutes = 15.0;
    static constexpr float kScreenshotSeconds = 2.f;
    static constexpr WindowSize kPortrait{720, 1280};
    static constexpr double kBalanceMinutes = 100.0;
    static constexpr int kBalanceSeeds = 5;

    RunMode mode = RunMode::Game;
    double minutes = kBotMinutes;
    std::filesystem::path report;
    std::filesystem::path plot;
    std::filesystem::path screenshot;
    float screenshotSeconds = kScreenshotSeconds;
    bool screenshotBot = false;
    std::filesystem::path dataDir;  // empty: the default place of the settings store
    bool fresh = false;
    std::optional<std::uint32_t> seed;
    std::filesystem::path island;  // empty: the shipped island
    std::optional<int> generate;   // a generated island of about this many hexes
    bool cheats = false;
    // Every log line on the terminal too, the game's diagnostics included.
    bool verbose = false;
    // --window WxH or --portrait; none: the size the player left the window at.
    std::optional<WindowSize> window;
    BotProfile profile = BotProfile::Eager;
    int seeds = kBalanceSeeds;              // of a balancing run: seeds 1 to N
    int jobs = 0;                           // runs at once; 0: one per core
    std::filesystem::path out = "balance";  // a balancing run's folder
    std::filesystem::path edit;             // the island file an edit mode opens
};

struct ParsedRunOptions {
    RunOptions options;
    // Set when the program should end at once (help, version, a usage error) with this code,
    // after printing `output` (to stdout for help and version, else stderr).
    std::optional<int> exitCode;
    std::string output;
};

[[nodiscard]] ParsedRunOptions ParseRunOptions(const std::vector<std::string>& arguments);

// "1280x720" (an 'x' or 'X' between two positive integers); none for anything else.
[[nodiscard]] std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace hexisle
