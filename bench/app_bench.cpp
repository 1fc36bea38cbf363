// Headless run benchmarks: the bot playing the shipped island and a generated island of 10,000
// hexes (frames per second, shown as a multiple of real time at 60 frames a second), and the
// start-up from nothing to the first frame on both.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/bot_player.hpp"
#include "app/game_session.hpp"
#include "app/headless_runs.hpp"

namespace hexisle {
namespace {

constexpr int kGeneratedHexes = 10000;
constexpr double kFramesPerRealSecond = 60.0;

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
        bot.Update();
        world.Step(kHeadlessFrameSeconds);
    }
    for (auto _ : state) {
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

// Reading the island, opening a fresh store, building the scene and stepping the first frame.
void StartUp(benchmark::State& state, bool generated) {
    const RunOptions options = BenchOptions(generated ? "start_generated" : "start", generated);
    for (auto _ : state) {
        auto session = std::make_unique<GameSession>(options, GameSession::LoadIsland(options));
        session->world().Step(kHeadlessFrameSeconds);
        benchmark::DoNotOptimize(session->world().objectCount());
        state.PauseTiming();  // the tear-down is not part of the start
        session.reset();
        state.ResumeTiming();
    }
}

void BM_StartUpShippedIsland(benchmark::State& state) {
    StartUp(state, false);
}
BENCHMARK(BM_StartUpShippedIsland)->Unit(benchmark::kMillisecond);

void BM_StartUpGeneratedIsland(benchmark::State& state) {
    StartUp(state, true);
}
BENCHMARK(BM_StartUpGeneratedIsland)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hexisle
