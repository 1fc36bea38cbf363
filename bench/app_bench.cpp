// Headless run benchmarks: the bot playing the shipped island and a generated island of 10,000
// hexes (frames per second, shown as a multiple of real time at 60 frames a second), and the
// start-up through the start scene to the game scene's first frame on both.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/bot_player.hpp"
#include "app/consent_answer.hpp"
#include "app/game_session.hpp"
#include "app/headless_runs.hpp"
#include "content/game_scene.hpp"

namespace hexisle {
namespace {

constexpr int kGeneratedHexes = 10000;
constexpr double kFramesPerRealSecond = 60.0;
constexpr int kLoaderFrameLimit = 600;  // ten times the loader's wait

RunOptions BenchOptions(const std::string& name, bool generated) {
    RunOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / ("hexisle_bench_" + name);
    options.fresh = true;
    options.seed = 1;
    if (generated)
        options.generate = kGeneratedHexes;
    return options;
}

// Frames of bot play after `warmUpMinutes` of it, so the island has buildings and pieces.
void BotFrames(benchmark::State& state, bool generated, double warmUpMinutes) {
    const RunOptions options = BenchOptions(generated ? "bot_generated" : "bot", generated);
    GameSession session(options, GameSession::LoadIsland(options));
    World& world = session.world();
    BotPlayer bot(world, session.cellSize());
    while (world.clock().time() < warmUpMinutes * 60.0) {
        (void)AcceptConsentIfShown(world);
        bot.Update();
        world.Step(kHeadlessFrameSeconds);
    }
    for (auto _ : state) {
        (void)AcceptConsentIfShown(world);
        bot.Update();
        world.Step(kHeadlessFrameSeconds);
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / kFramesPerRealSecond,
                           benchmark::Counter::kIsRate);
    state.counters["hexes"] = static_cast<double>(session.island().hexes.size());
}

void BM_BotShippedIsland(benchmark::State& state) {
    BotFrames(state, false, 10.0);
}
BENCHMARK(BM_BotShippedIsland)->Unit(benchmark::kMicrosecond);

void BM_BotGeneratedIsland(benchmark::State& state) {
    BotFrames(state, true, 1.0);
}
BENCHMARK(BM_BotGeneratedIsland)->Unit(benchmark::kMicrosecond);

// Reading the island, opening a fresh store and loading the start scene; then the frame that
// brings the game scene in and the game scene's first frame. The frames of the loader's wait
// between them are stepped but not counted: they are its designed second, not start-up work.
void StartUp(benchmark::State& state, bool generated) {
    using Clock = std::chrono::steady_clock;
    const RunOptions options = BenchOptions(generated ? "start_generated" : "start", generated);
    for (auto _ : state) {
        const auto began = Clock::now();
        auto session = std::make_unique<GameSession>(options, GameSession::LoadIsland(options));
        Clock::duration work = Clock::now() - began;
        World& world = session->world();
        for (int frame = 0; !world.FindScene(kGameSceneIndex); ++frame) {
            if (frame == kLoaderFrameLimit) {
                state.SkipWithError("the game scene did not come in");
                return;
            }
            const auto frameBegan = Clock::now();
            world.Step(kHeadlessFrameSeconds);
            if (world.FindScene(kGameSceneIndex))
                work += Clock::now() - frameBegan;
        }
        const auto firstFrame = Clock::now();
        world.Step(kHeadlessFrameSeconds);
        work += Clock::now() - firstFrame;
        benchmark::DoNotOptimize(world.objectCount());
        state.SetIterationTime(std::chrono::duration<double>(work).count());
        session.reset();  // the tear-down is not part of the start
    }
}

void BM_StartUpShippedIsland(benchmark::State& state) {
    StartUp(state, false);
}
BENCHMARK(BM_StartUpShippedIsland)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_StartUpGeneratedIsland(benchmark::State& state) {
    StartUp(state, true);
}
BENCHMARK(BM_StartUpGeneratedIsland)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
}  // namespace hexisle
