// The bot playing the shipped island headless, as `hexisle --headless --bot --minutes 20` does:
// hexes in two regions, and the bakery's track feeding it coins that the report shows.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/game_handles.hpp"
#include "interface/rate_us.hpp"
#include "run_rig.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"
#include "world/states.hpp"

namespace hexisle::integration {
namespace {

TEST(BotRun, TwentyMinutesBuyHexesInTwoRegionsAndEarnAtConvertersWithoutAnErrorLine) {
    LogCapture log;
    TempDir dir("bot_run");
    auto game = StartGame(dir.path(), true);
    StepFrames(game->world(), 5);
    const GameHandles handles = GameHandles::Find(game->world());
    ASSERT_TRUE(handles.IsReady());
    std::set<int> boughtAtStart;
    for (const Ref<Hex>& hex : handles.hexManager->hexes)
        if (IsBought(hex->hexState))
            boughtAtStart.insert(hex->hexId);

    const BotRun run = PlayBot(game->world(), game->cellSize(), 20.0);

    std::set<std::string> regionsBoughtIn;
    for (const Ref<Hex>& hex : handles.hexManager->hexes)
        if (IsBought(hex->hexState) && !boughtAtStart.contains(hex->hexId) && hex->myState)
            regionsBoughtIn.insert(hex->myState->stateName);
    EXPECT_GE(regionsBoughtIn.size(), 2u);
    EXPECT_EQ(run.summary.hexesBought,
              run.summary.hexesOwned - static_cast<int>(boughtAtStart.size()));
    EXPECT_GE(run.summary.regions.size(), 2u);
    EXPECT_NEAR(run.summary.gameMinutes, 20.0, 0.01);
    EXPECT_EQ(run.summary.coinsAtEnd,
              game->island().startCoins + run.summary.coinsEarned - run.summary.coinsSpent);
    // Converter and shop hexes wait for their kits, so a standing one means the bot carried its
    // kit there; then cars carried goods to it and the worker collected coins there.
    const ProductionTally& production = run.summary.production;
    EXPECT_FALSE(production.stations.empty());
    EXPECT_GT(production.carriedUnits(), 0);
    EXPECT_GT(production.coins(), 0);
    EXPECT_LE(production.coins(), run.summary.coinsEarned);
    const Json report = ReportJson(run.summary, run.samples);
    EXPECT_EQ(report["summary"]["production"]["coins"], production.coins());
    EXPECT_NE(SummaryTable(run.summary).find("coins from converters and shops"), std::string::npos);
    for (const LogLine& line : log.lines())
        EXPECT_FALSE(IsFault(line)) << line.message << " (" << line.context << ")";
}

// A player who does not want to rate closes the prompt; the bot does the same before it plays on.
TEST(BotRun, TheBotClosesTheRatingPromptBeforeItPlaysOn) {
    TempDir dir("rating_prompt");
    auto game = StartGame(dir.path(), true);
    RateUs* prompt = RateUs::Instance();
    ASSERT_NE(prompt, nullptr);
    prompt->Show();
    ASSERT_TRUE(prompt->gameObject().activeSelf());
    const BotRun run = PlayBot(game->world(), game->cellSize(), 1.0);
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    EXPECT_GT(run.summary.hexesBought, 0) << "and played on";
}

// The casual bot's habits draw from its own seed: the same seed plays the same game, another
// seed another one.
TEST(BotRun, ACasualRunIsTheSameForTheSameSeed) {
    auto play = [](std::uint32_t seed) {
        TempDir dir("casual_run_" + std::to_string(seed));
        auto game = StartGame(dir.path(), true);
        const BotRun run =
            PlayBot(game->world(), game->cellSize(),
                    BotRunSettings{.minutes = 4.0, .profile = BotProfile::Casual, .seed = seed});
        Json samples = ReportJson(run.summary, run.samples)["samples"];
        return samples;
    };
    const Json first = play(1);
    EXPECT_GT(first.back()["hexesBought"], first.front()["hexesBought"]);
    EXPECT_EQ(play(1), first);
    EXPECT_NE(play(2), first);
}

}  // namespace
}  // namespace hexisle::integration
