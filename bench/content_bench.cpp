// Game scene benchmarks: the start-up to the first frames (registering the scene, building it
// from the island data, the registry's four start-up frames) on the shipped island and on
// generated islands of 100, 1,000 and 10,000 hexes.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "content/game_scene.hpp"
#include "content/island_generator.hpp"
#include "content/island_loader.hpp"
#include "platform/core/log.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kStartUpFrames = 4;
constexpr std::uint32_t kSeed = 7;

void StartUp(benchmark::State& state, const std::shared_ptr<const IslandData>& island) {
    Log::SetTerminalEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        RegisterGameScene(*world, island);
        OpenGameScene(*world);
        for (int frame = 0; frame < kStartUpFrames; ++frame)
            world->Step(kFrameSeconds);
        state.PauseTiming();
        if (const HexManager* registry = HexManager::Instance();
            !registry || !registry->isInitialized)
            state.SkipWithError("start-up did not finish in four frames");
        world.reset();
        state.ResumeTiming();
    }
    state.counters["hexes"] = static_cast<double>(island->hexes.size());
}

void BM_GameSceneStartUpGenerated(benchmark::State& state) {
    StartUp(state, std::make_shared<const IslandData>(
                       GenerateIsland(static_cast<int>(state.range(0)), kSeed)));
}
BENCHMARK(BM_GameSceneStartUpGenerated)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

void BM_GameSceneStartUpShipped(benchmark::State& state) {
    StartUp(state, std::make_shared<const IslandData>(LoadIslandFile(DefaultIslandPath())));
}
BENCHMARK(BM_GameSceneStartUpShipped)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
