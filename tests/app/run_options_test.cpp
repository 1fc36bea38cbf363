// Tests of the command line: which run each combination starts, and which are refused.
#include "app/run_options.hpp"

#include <gtest/gtest.h>

namespace hexisle {
namespace {

// The mode follows from the combination of flags and not from their order: "--bot --headless" and
// "--headless --bot" start the same run. With --screenshot, --bot needs no --headless and does not
// change the mode.
TEST(RunOptions, PicksTheRunFromTheFlags) {
    struct Case {
        std::vector<std::string> arguments;
        RunMode mode;
    };
    const Case cases[] = {
        {{}, RunMode::Game},
        {{"--fresh", "--seed", "3"}, RunMode::Game},
        {{"--headless"}, RunMode::Demo},
        {{"--headless", "--bot"}, RunMode::Bot},
        {{"--bot", "--headless", "--minutes", "90", "--report", "r.json", "--plot", "p.png"},
         RunMode::Bot},
        {{"--headless", "--control"}, RunMode::Control},
        {{"--screenshot", "shot.png"}, RunMode::Screenshot},
        {{"--screenshot", "shot.png", "--seconds", "4", "--bot"}, RunMode::Screenshot},
        {{"--headless", "--bot", "casual", "--seed", "3"}, RunMode::Bot},
        {{"--balance"}, RunMode::Balance},
        {{"--balance", "--seeds", "2", "--minutes", "5", "--jobs", "6", "--out", "o"},
         RunMode::Balance},
    };
    for (const Case& c : cases) {
        const ParsedRunOptions parsed = ParseRunOptions(c.arguments);
        // An unset exit code means the run goes ahead. If it is set, the options are not worth
        // checking, and the output says why.
        ASSERT_FALSE(parsed.exitCode) << parsed.output;
        EXPECT_EQ(parsed.options.mode, c.mode) << testing::PrintToString(c.arguments);
    }
}

TEST(RunOptions, ReadsTheValues) {
    const ParsedRunOptions parsed =
        ParseRunOptions({"--headless", "--bot", "--minutes", "90", "--data-dir", "/tmp/x",
                         "--fresh", "--seed", "42", "--generate", "10000", "--cheats"});
    ASSERT_FALSE(parsed.exitCode) << parsed.output;
    const RunOptions& options = parsed.options;
    EXPECT_DOUBLE_EQ(options.minutes, 90.0);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_TRUE(options.fresh);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.generate, 10000);
    EXPECT_TRUE(options.cheats);
    // --generate leaves the island path empty, since the two name rival sources and are refused
    // together.
    EXPECT_TRUE(options.island.empty());

    // Without --minutes the length depends on the run chosen, so the default can only be filled in
    // once the mode is known.
    EXPECT_DOUBLE_EQ(ParseRunOptions({"--headless"}).options.minutes, RunOptions::kDemoMinutes);
    EXPECT_DOUBLE_EQ(ParseRunOptions({"--headless", "--bot"}).options.minutes,
                     RunOptions::kBotMinutes);
    // The bot in a screenshot run is a separate switch, because the mode itself stays Screenshot.
    const ParsedRunOptions shot = ParseRunOptions({"--screenshot", "s.png", "--bot"});
    EXPECT_TRUE(shot.options.screenshotBot);
    EXPECT_EQ(shot.options.screenshot, "s.png");
}

// The value of --bot is optional. When the next argument is another flag or there is none, the
// profile is Eager, and the flag that follows must still be read as a flag, as with "--bot casual
// --headless" against "--headless --bot".
TEST(RunOptions, ReadsTheBotProfileAndTheBalancingRun) {
    const struct {
        std::vector<std::string> arguments;
        BotProfile profile;
    } profiles[] = {{{"--headless", "--bot"}, BotProfile::Eager},
                    {{"--headless", "--bot", "no-ads"}, BotProfile::NoAds},
                    {{"--bot", "casual", "--headless"}, BotProfile::Casual},
                    {{"--screenshot", "s.png", "--bot", "casual"}, BotProfile::Casual}};
    for (const auto& c : profiles)
        EXPECT_EQ(ParseRunOptions(c.arguments).options.profile, c.profile)
            << testing::PrintToString(c.arguments);

    const RunOptions plain = ParseRunOptions({"--balance"}).options;
    EXPECT_DOUBLE_EQ(plain.minutes, RunOptions::kBalanceMinutes);
    EXPECT_EQ(plain.seeds, RunOptions::kBalanceSeeds);
    EXPECT_EQ(plain.jobs, 0) << "one run per core";
    const RunOptions asked = ParseRunOptions({"--balance", "--seeds", "2", "--minutes", "5",
                                              "--jobs", "3", "--out", "o"})
                                 .options;
    EXPECT_DOUBLE_EQ(asked.minutes, 5.0);
    EXPECT_EQ(asked.seeds, 2);
    EXPECT_EQ(asked.jobs, 3);
    EXPECT_EQ(asked.out, "o");
}

// Several rows are flags that lack their partner: --bot and --control alone, --minutes in a
// windowed game, --seconds without a screenshot, --seeds without --balance. The others are pairs
// that exclude each other, unknown names, or values out of range such as -1 minutes or a width of
// 0.
TEST(RunOptions, RefusesContradictionsWithUsageCode) {
    const std::vector<std::string> refused[] = {
        {"--headless", "--bot", "--control"},
        {"--bot"},
        {"--control"},
        {"--minutes", "3"},
        {"--headless", "--control", "--report", "r.json"},
        {"--screenshot", "s.png", "--headless"},
        {"--seconds", "3"},
        {"--headless", "--bot", "--minutes", "-1"},
        {"--island", "a.json", "--generate", "100"},
        {"--no-such-flag"},
        {"--window", "800x600", "--portrait"},
        {"--headless", "--portrait"},
        {"--window", "800"},
        {"--window", "0x600"},
        {"--window", "800x600x2"},
        {"--headless", "--bot", "lazy"},
        {"--balance", "--bot"},
        {"--balance", "--report", "r.json"},
        {"--headless", "--bot", "--seeds", "3"},
    };
    for (const auto& arguments : refused) {
        const ParsedRunOptions parsed = ParseRunOptions(arguments);
        // The code has to be present before it is dereferenced below. Present but zero would also
        // be wrong, as that is how --help ends.
        ASSERT_TRUE(parsed.exitCode) << testing::PrintToString(arguments);
        EXPECT_NE(*parsed.exitCode, 0) << testing::PrintToString(arguments);
        EXPECT_FALSE(parsed.output.empty());
    }
}

TEST(RunOptions, WindowSizeFromWindowOrPortrait) {
    // With neither flag the size stays unset, which is distinct from any real size, so the caller
    // can tell that none was asked for.
    EXPECT_FALSE(ParseRunOptions({}).options.window);
    // The separator may be a capital X as well as a small one.
    EXPECT_EQ(ParseRunOptions({"--window", "1024X600"}).options.window, (WindowSize{1024, 600}));
    EXPECT_EQ(ParseRunOptions({"--portrait"}).options.window, RunOptions::kPortrait);
    EXPECT_EQ(ParseRunOptions({"--screenshot", "s.png", "--window", "640x360"}).options.window,
              (WindowSize{640, 360}));
    // Both sides must be plain digits: a missing number, a sign, a blank or an exponent is
    // refused. "1e3x2" is not read as 1000 by 2, nor as 1 with the rest dropped.
    for (const char* wrong : {"", "x", "12x", "x12", "-3x4", "3x-4", "3 x4", "1e3x2"})
        EXPECT_FALSE(ParseWindowSize(wrong)) << wrong;
}

// These two set the exit code to 0, which is not the same as leaving it unset: 0 ends the program
// with success, unset starts a run. An unset optional never equals 0, so the assertions tell the
// two apart.
TEST(RunOptions, HelpAndVersionEndAtOnceWithSuccess) {
    const ParsedRunOptions help = ParseRunOptions({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    const ParsedRunOptions version = ParseRunOptions({"--version"});
    ASSERT_EQ(version.exitCode, 0);
    // Compared with the macro rather than a literal, so a new version number needs no change here.
    EXPECT_NE(version.output.find(HEXISLE_VERSION), std::string::npos);
}

}  // namespace
}  // namespace hexisle
