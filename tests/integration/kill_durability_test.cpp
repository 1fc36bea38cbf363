// Twenty runs of the bot on one store, each killed outright at a pseudo-random frame (in the
// middle of a frame, or just after its flush), each restart finding the coins, hex states and
// levels of the last frame the killed run completed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "app/game_handles.hpp"
#include "app/game_state_json.hpp"
#include "platform/scene/world_system.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

constexpr int kKills = 20;
constexpr std::uint32_t kKillSeed = 22;
constexpr int kFewestFrames = 30;
constexpr int kMostFrames = 900;  // 15 s of game time
constexpr int kStartUpFrames = 5;

struct KillPlan {
    int frame = 0;          // counted from the island being up
    bool midFrame = false;  // else just after the frame's flush
};

// What a restart must find, from the state document.
Json Stored(const Json& state) {
    Json kept = {{"coins", state["coins"]}, {"openRegions", state["openRegions"]}};
    for (const Json& hex : state["hexes"])
        kept["hexes"].push_back(
            {{"id", hex["id"]}, {"state", hex["state"]}, {"upgradeLevel", hex["upgradeLevel"]}});
    Json worker = state["worker"];
    worker.erase("position");
    kept["worker"] = std::move(worker);
    return kept;
}

void WriteStored(World& world, const std::filesystem::path& file) {
    std::ofstream(file) << Stored(GameStateJson(world, GameHandles::Find(world)));
}

// Installed after the settings system, so its end of frame comes after the store's flush: the
// state written there is the one the store holds. The kill comes without any warning.
class KillAtFrame : public WorldSystem {
  public:
    KillAtFrame(World& world) : WorldSystem(world) {}

    KillPlan plan;
    std::filesystem::path stateFile;

    void AfterUpdate() override {
        if (plan.midFrame && frame_ == plan.frame)
            raise(SIGKILL);
    }
    void EndOfFrame() override {
        if (frame_ == plan.frame - 1 || frame_ == plan.frame)
            WriteStored(world(), stateFile);
        if (frame_ == plan.frame)
            raise(SIGKILL);
        ++frame_;
    }

  private:
    int frame_ = 0;
};

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dataDir, bool fresh,
                                  const KillPlan& plan, const std::filesystem::path& stateFile) {
    auto game = StartGame(dataDir, fresh);
    KillAtFrame& killer = game->world().System<KillAtFrame>();
    killer.plan = plan;
    killer.stateFile = stateFile;
    (void)PlayBot(game->world(), game->cellSize(), 60.0);
    _exit(1);  // the kill never came
}

TEST(KillDurability, EveryRestartFindsTheLastCompletedFrameOfTheKilledRun) {
    TempDir dir("kill_durability");
    const std::filesystem::path data = dir.path() / "data";
    const std::filesystem::path stateFile = dir.path() / "last_frame.json";
    std::mt19937 random(kKillSeed);
    std::uniform_int_distribution<int> frames(kFewestFrames, kMostFrames);
    Json first;
    Json last;
    for (int kill = 0; kill < kKills; ++kill) {
        const KillPlan plan{frames(random), kill % 2 == 0};
        SCOPED_TRACE("kill " + std::to_string(kill) + " at frame " + std::to_string(plan.frame) +
                     (plan.midFrame ? ", mid-frame" : ", after the flush"));
        std::filesystem::remove(stateFile);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            PlayUntilKilled(data, kill == 0, plan, stateFile);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        std::ifstream stored(stateFile);
        const Json lastFrame = Json::parse(stored);

        LogCapture log;
        auto game = StartGame(data, false);
        StepFrames(game->world(), kStartUpFrames);
        const Json restarted =
            Stored(GameStateJson(game->world(), GameHandles::Find(game->world())));
        EXPECT_EQ(restarted, lastFrame);
        for (const LogLine& line : log.lines())
            EXPECT_FALSE(IsFault(line)) << line.message;
        if (kill == 0)
            first = lastFrame;
        last = lastFrame;
    }
    EXPECT_NE(last["hexes"], first["hexes"]) << "the runs should have bought something to keep";
}

}  // namespace
}  // namespace hexisle::integration
