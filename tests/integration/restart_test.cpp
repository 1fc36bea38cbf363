// A run killed between two frames (no quit moments, no destructors) and started again from the
// same store keeps everything up to its last frame.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game_handles.hpp"
#include "app/game_state_json.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

constexpr double kPlayedMinutes = 4.0;
constexpr int kStartUpFrames = 5;

// What the store keeps of a state: the worker's position and the clock start over.
Json Kept(Json state) {
    state.erase("time");
    state.erase("worker");
    return state;
}

// The child plays, writes the state of its last frame and ends without any tear-down.
[[noreturn]] void PlayAndVanish(const std::filesystem::path& dataDir,
                                const std::filesystem::path& stateFile) {
    auto game = StartGame(dataDir, true);
    (void)PlayBot(game->world(), game->cellSize(), kPlayedMinutes);
    std::ofstream(stateFile) << GameStateJson(game->world(), GameHandles::Find(game->world()));
    std::fflush(nullptr);
    _exit(0);
}

TEST(Restart, AKilledRunLosesNothingBeforeItsLastFrame) {
    TempDir dir("restart");
    const std::filesystem::path stateFile = dir.path() / "last_frame.json";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        PlayAndVanish(dir.path() / "data", stateFile);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream stored(stateFile);
    const Json lastFrame = Json::parse(stored);
    ASSERT_GT(lastFrame["coins"].get<int>() + static_cast<int>(lastFrame["hexes"].size()), 0);

    LogCapture log;
    auto game = StartGame(dir.path() / "data", false);
    StepFrames(game->world(), kStartUpFrames);
    const Json restarted = GameStateJson(game->world(), GameHandles::Find(game->world()));

    const Json before = Kept(lastFrame);
    const Json after = Kept(restarted);
    EXPECT_EQ(after["coins"], before["coins"]);
    EXPECT_EQ(after["openRegions"], before["openRegions"]);
    ASSERT_EQ(after["hexes"].size(), before["hexes"].size());
    int bought = 0;
    for (std::size_t index = 0; index < before["hexes"].size(); ++index) {
        const Json& was = before["hexes"][index];
        const Json& is = after["hexes"][index];
        EXPECT_EQ(is["state"], was["state"]) << was.dump();
        EXPECT_EQ(is["upgradeLevel"], was["upgradeLevel"]) << was.dump();
        EXPECT_EQ(is["stock"], was["stock"]) << was.dump();
        bought += was["state"] == "Open" || was["state"] == "Construct";
    }
    EXPECT_GT(bought, 3) << "the run should have bought something to keep";
    for (const LogLine& line : log.lines())
        EXPECT_FALSE(IsFault(line)) << line.message;
}

}  // namespace
}  // namespace hexisle::integration
