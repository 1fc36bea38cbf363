// The app's start through the start scene on the shipped island: a fresh headless bot run, as
// `hexisle --headless --bot --fresh` plays it, and the next run on the same store.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/control_session.hpp"
#include "content/game_scene.hpp"
#include "content/start_scene.hpp"
#include "interface/startup/game_manager.hpp"
#include "interface/startup/load_screen.hpp"
#include "interface/startup/privacy_policy_window.hpp"
#include "platform/settings/settings_system.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

// Both tests build a GameSession themselves instead of calling StartGame, because StartGame stores
// the consent and the window under test would not appear. The first plays two sessions in turn on
// one folder, so the second can know of the consent only from the store. The second sends JSON
// command lines to a ControlSession and reads the clock from the replies.
constexpr double kPlayedMinutes = 1.0;

// Rounds to the nearest frame, since a plain cast would lose a frame when the float quotient falls
// just below a whole number.
int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds / kHeadlessFrameSeconds));
}

TEST(StartRoute, AFreshBotRunIsAskedOnceAcceptsAndPlaysAndTheNextRunIsNotAsked) {
    LogCapture log;
    // Declared outside the block so the folder outlives the first session and still holds its
    // store when the second one opens.
    TempDir dir("start_route");
    {
        const RunOptions options = OptionsIn(dir.path(), true);
        GameSession game(options, GameSession::LoadIsland(options));
        World& world = game.world();
        // Stops at nine tenths of the loader's delay, so the load screen is up and the game scene
        // is still absent.
        StepFrames(world, FramesOf(GameManager::kDefaultDelaySeconds * 0.9f));
        EXPECT_EQ(world.FindScene(kGameSceneIndex), nullptr) << "the loader is still waiting";
        EXPECT_TRUE(world.Find(kLoadScreenPath));

        // No consent is set beforehand, so the consent found after this call was given during the
        // bot's play.
        const BotRun run = PlayBot(world, game.cellSize(), kPlayedMinutes);
        EXPECT_NE(world.FindScene(kGameSceneIndex), nullptr);
        EXPECT_TRUE(PrivacyPolicyWindow::HasConsent(world.System<SettingsSystem>().store()));
        EXPECT_FALSE(world.Find(kPrivacyWindowPath));
        EXPECT_EQ(world.clock().timeScale(), 1.f);
        EXPECT_GE(world.clock().time(), kPlayedMinutes * 60.0) << "the clock ran after consent";
        EXPECT_GE(run.summary.hexesBought, 1) << "the bot played once the island was up";
        world.Quit();
    }

    // With fresh false and the same folder, this session starts from what the first one stored.
    const RunOptions options = OptionsIn(dir.path(), false);
    GameSession again(options, GameSession::LoadIsland(options));
    World& world = again.world();
    StepFrames(world, FramesOf(LoadScreen::kShowSeconds + 1.f));
    EXPECT_FALSE(world.Find(kLoadScreenPath));
    EXPECT_FALSE(world.Find(kPrivacyWindowPath)) << "the stored consent counts";
    EXPECT_EQ(world.clock().timeScale(), 1.f);
    // A clock held by the window would stop near kShowSeconds, a full second short and far outside
    // the 0.05 tolerance.
    EXPECT_NEAR(world.clock().time(), LoadScreen::kShowSeconds + 1.f, 0.05)
        << "nothing held the clock";
    for (const LogLine& line : log.lines())
        EXPECT_FALSE(IsFault(line)) << line.message << " (" << line.context << ")";
}

// The protocol does not answer for its client: the window holds the clock until a tap.
TEST(StartRoute, AControlClientFindsTheClockHeldByTheConsentUntilItTapsAccept) {
    TempDir dir("start_route_control");
    const RunOptions options = OptionsIn(dir.path(), true);
    GameSession game(options, GameSession::LoadIsland(options));
    ControlSession session(game.world(), game.cellSize());
    auto ask = [&session](const std::string& line) { return Json::parse(session.Handle(line)); };

    // Six seconds are asked for, but the reported game time stops near kShowSeconds, where the
    // window sets the time scale to 0.
    const Json held = ask(R"({"cmd":"step","seconds":6})");
    ASSERT_TRUE(held["ok"].get<bool>());
    EXPECT_NEAR(held["time"].get<double>(), LoadScreen::kShowSeconds, 0.1);
    EXPECT_EQ(ask(R"({"cmd":"state"})")["timeScale"].get<float>(), 0.f);
    EXPECT_TRUE(game.world().Find(kPrivacyWindowPath));

    const Json tap =
        ask(R"({"cmd":"tap","path":")" + std::string(kPrivacyAcceptButtonPath) + R"("})");
    ASSERT_TRUE(tap["ok"].get<bool>()) << tap.dump();
    EXPECT_TRUE(tap["counted"].get<bool>());
    const Json running = ask(R"({"cmd":"step","seconds":1})");
    // The difference from the held time leaves out the start-up, so one second asked for must now
    // move the clock by one second.
    EXPECT_NEAR(running["time"].get<double>() - held["time"].get<double>(), 1.0, 0.02);
    EXPECT_EQ(ask(R"({"cmd":"state"})")["timeScale"].get<float>(), 1.f);
    game.world().Quit();
}

}  // namespace
}  // namespace hexisle::integration
