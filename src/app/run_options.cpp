// RunOptions: the command line through CLI11, with the combinations of modes checked here.
#include "app/run_options.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <CLI/CLI.hpp>

#include "content/island_loader.hpp"

namespace hexisle {
namespace {

// Turns the arguments into one run mode with its options, or into an exit code and a text for the
// caller to print. CLI11 checks single values and two exclusive pairs; the rest is a chain of
// tests in which each mode either returns or rules itself out for the tests after it. The order is
// therefore part of the logic: editor, balancing, screenshot, windowed game, control, then the bot
// runs.
constexpr const char* kDescription =
    "Hexisle: steer a worker over an island of hexagonal tiles, buy tiles, raise buildings.";

// Starts from a fresh result, so no half-filled options travel with the error.
ParsedRunOptions UsageError(const std::string& message) {
    ParsedRunOptions parsed;
    parsed.exitCode = 2;
    parsed.output = "hexisle: " + message + "\nRun with --help for the options.\n";
    return parsed;
}

}  // namespace

// Splits at the first x of either case and needs a positive whole number on both sides. "1280x720"
// passes; "x720" fails on the empty width, and "12x34x5" fails because the height "34x5" is not
// read to its end.
std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops quietly at the first character that is no digit, so the end has to be
        // compared to refuse "720p". A number too large for int comes back as an error.
        if (error != std::errc() || end != digits.data() + digits.size() || value <= 0)
            return std::nullopt;
        return value;
    };
    const std::optional<int> width = number(text.substr(0, cross));
    const std::optional<int> height = number(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

ParsedRunOptions ParseRunOptions(const std::vector<std::string>& arguments) {
    ParsedRunOptions parsed;
    // A reference into the result, so each `return parsed` below carries the options set so far.
    RunOptions& options = parsed.options;
    CLI::App app(kDescription, "hexisle");
    app.set_version_flag("--version", std::string("hexisle ") + HEXISLE_VERSION);

    // These locals hold flags that pick the mode, and values that are copied to the options only
    // when they were given.
    bool headless = false;
    bool balance = false;
    std::string profileName;
    bool control = false;
    std::uint32_t seed = 0;
    int generate = 0;
    app.add_flag("--headless", headless, "Run without a window (the bot demo by default)");
    auto* botOption =
        app.add_option("--bot", profileName,
                       "Let the bot play (with --headless or --screenshot): eager (the default), "
                       "no-ads or casual")
            ->expected(0, 1);
    app.add_flag("--balance", balance,
                 "Play every bot profile on several seeds at once and write the pacing table and "
                 "chart");
    auto* seedsOption = app.add_option("--seeds", options.seeds, "Seeds of a balancing run")
                            ->check(CLI::PositiveNumber);
    auto* jobsOption =
        app.add_option("--jobs", options.jobs, "Runs at once in a balancing run (default: cores)")
            ->check(CLI::PositiveNumber);
    auto* outOption = app.add_option("--out", options.out, "Folder of a balancing run's outputs");
    std::string editFile;
    auto* editOption =
        app.add_option("--edit", editFile,
                       "Edit an island file (default: the shipped island); with --control, "
                       "by JSON requests")
            ->expected(0, 1);
    app.add_flag("--control", control, "JSON requests on stdin, one answer line each on stdout");
    auto* minutes = app.add_option("--minutes", options.minutes, "Game minutes the bot plays")
                        ->check(CLI::PositiveNumber);
    auto* report = app.add_option("--report", options.report, "Write the bot's report (JSON)");
    auto* plot = app.add_option("--plot", options.plot, "Write the bot's progress chart (PNG)");
    auto* screenshot = app.add_option("--screenshot", options.screenshot,
                                      "Play offscreen, then save one frame as PNG");
    auto* seconds =
        app.add_option("--seconds", options.screenshotSeconds, "Game seconds before the screenshot")
            ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", options.dataDir, "Keep the settings store in this folder");
    app.add_flag("--fresh", options.fresh, "Start from an empty settings store");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the shared random source");
    app.add_option("--island", options.island, "Island file (default: the shipped island)");
    auto* generateOption =
        app.add_option("--generate", generate, "Play a generated island of about N hexes")
            ->check(CLI::PositiveNumber);
    app.add_flag("--cheats", options.cheats, "Show the cheats panel");
    app.add_flag("--verbose", options.verbose, "Print every log line on the terminal");
    std::string windowText;
    bool portrait = false;
    auto* windowOption =
        app.add_option("--window", windowText, "Open the window at this size (WxH)")
            ->check([](const std::string& text) {
                return ParseWindowSize(text) ? std::string() : "expected WxH, as in 1280x720";
            });
    auto* portraitOption =
        app.add_flag("--portrait", portrait, "Open a portrait window (720x1280)");
    generateOption->excludes(app.get_option("--island"));
    windowOption->excludes(portraitOption);

    // CLI11 takes a vector of arguments in reverse order, last one first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive here as well, as exceptions with exit code 0. app.exit
        // writes into these streams, so the text goes back to the caller and nothing is printed
        // here.
        std::ostringstream out;
        std::ostringstream err;
        parsed.exitCode = app.exit(error, out, err);
        parsed.output = out.str() + err.str();
        return parsed;
    }
    const bool bot = botOption->count() > 0;
    // Profile names are checked after parsing, so a wrong one gets the usage error with exit code
    // 2.
    if (bot && !profileName.empty()) {
        const std::optional<BotProfile> profile = ParseBotProfile(profileName);
        if (!profile)
            return UsageError("--bot takes eager, no-ads or casual, not " + profileName);
        options.profile = *profile;
    }
    // Asks whether the option was given, not what it holds, so --seed 0 still sets a seed.
    if (seedOption->count() > 0)
        options.seed = seed;
    if (generateOption->count() > 0)
        options.generate = generate;
    if (windowOption->count() > 0)
        options.window = ParseWindowSize(windowText);
    else if (portrait)
        options.window = RunOptions::kPortrait;

    // Options that only make sense when the bot plays and reports; several tests below share this
    // sum.
    const bool botOutputs = minutes->count() + report->count() + plot->count() > 0;
    if (editOption->count() > 0) {
        if (balance || headless || bot || botOutputs || screenshot->count() > 0)
            return UsageError("--edit opens the editor; it takes --control and the window options");
        options.mode = control ? RunMode::EditControl : RunMode::Edit;
        // A bare --edit opens the shipped island.
        options.edit = editFile.empty() ? DefaultIslandPath() : std::filesystem::path(editFile);
        return parsed;
    }
    // Worked out before the balance branch but used after it: there, any of the three without
    // --balance is an error.
    const bool balanceOnly = seedsOption->count() + jobsOption->count() + outOption->count() > 0;
    if (balance) {
        if (bot || control || screenshot->count() > 0 || report->count() + plot->count() > 0)
            return UsageError(
                "--balance plays every profile itself and writes its own outputs; it takes "
                "--seeds, --minutes, --jobs and --out");
        options.mode = RunMode::Balance;
        // Balancing has its own default length, put in only when --minutes was not given, so
        // --balance --minutes 20 keeps 20.
        if (minutes->count() == 0)
            options.minutes = RunOptions::kBalanceMinutes;
        return parsed;
    }
    if (balanceOnly)
        return UsageError("--seeds, --jobs and --out belong to --balance");
    if (bot && control)
        return UsageError("--bot and --control are two different runs; pick one");
    // Comes before the test for --headless, because --screenshot goes with --bot but without
    // --headless; further down, --bot alone would be refused.
    if (screenshot->count() > 0) {
        if (headless || control)
            return UsageError(
                "--screenshot draws a frame, so it takes neither --headless nor "
                "--control");
        if (botOutputs)
            return UsageError("--minutes, --report and --plot belong to headless bot runs");
        options.mode = RunMode::Screenshot;
        options.screenshotBot = bot;
        return parsed;
    }
    // Screenshot runs have returned by now, so --seconds has nothing to apply to.
    if (seconds->count() > 0)
        return UsageError("--seconds belongs to --screenshot");
    // --window and --portrait both end up in options.window, so one test covers them.
    if (headless && options.window)
        return UsageError("--window and --portrait need a window, so not --headless");
    // Without --headless only the plain game is left, and it takes none of the bot or control
    // options.
    if (!headless) {
        if (bot || control || botOutputs)
            return UsageError("--bot, --control, --minutes, --report and --plot need --headless");
        options.mode = RunMode::Game;
        return parsed;
    }
    if (control) {
        if (botOutputs)
            return UsageError("--minutes, --report and --plot belong to bot runs");
        options.mode = RunMode::Control;
        return parsed;
    }
    // --headless alone is the demo with its own default length, and --headless --bot is a bot run
    // that keeps the default of the options. The demo also accepts --minutes, --report and --plot.
    options.mode = bot ? RunMode::Bot : RunMode::Demo;
    if (!bot && minutes->count() == 0)
        options.minutes = RunOptions::kDemoMinutes;
    return parsed;
}

}  // namespace hexisle
