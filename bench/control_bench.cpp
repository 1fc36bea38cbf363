// Control protocol benchmarks: one "state" answer (parse, the state document, its dump) on the
// shipped island and on a generated island of 10,000 hexes, as a client polling every frame
// pays for it.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/consent_answer.hpp"
#include "app/control_session.hpp"
#include "app/game_session.hpp"
#include "app/headless_runs.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {
namespace {

// Opens a headless game session, steps it until the hex registry reports that it is initialized,
// then times one request line against a single ControlSession. StateAnswer does this for both
// islands; the benchmarks differ only in the flag they pass and the unit they report. The timed
// loop does not step the world, so the figure leaves out the cost of a game frame.
constexpr int kGeneratedHexes = 10000;
constexpr int kStartFrameLimit = 600;
constexpr const char* kStateLine = R"({"cmd":"state"})";

void StateAnswer(benchmark::State& state, bool generated) {
    RunOptions options;
    // Each island gets its own directory, so neither benchmark opens the data of the other.
    options.dataDir = std::filesystem::temp_directory_path() /
                      (generated ? "hexisle_bench_control_generated" : "hexisle_bench_control");
    options.fresh = true;
    options.seed = 1;
    if (generated)
        options.generate = kGeneratedHexes;
    GameSession session(options, GameSession::LoadIsland(options));
    World& world = session.world();
    for (int frame = 0; frame < kStartFrameLimit; ++frame) {
        (void)AcceptConsentIfShown(world);
        world.Step(kHeadlessFrameSeconds);
        // Checked after the step, so the frame that completes the registry is the last one before
        // timing.
        if (const HexManager* registry = HexManager::Instance();
            registry && registry->isInitialized)
            break;
    }
    ControlSession control(world, session.cellSize());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string answer = control.Handle(kStateLine);
        bytes = answer.size();
        benchmark::DoNotOptimize(answer.data());
    }
    state.counters["answer_bytes"] = static_cast<double>(bytes);
    state.counters["hexes"] = static_cast<double>(session.island().hexes.size());
}

void BM_ControlStateShippedIsland(benchmark::State& state) {
    StateAnswer(state, false);
}
BENCHMARK(BM_ControlStateShippedIsland)->Unit(benchmark::kMicrosecond);

void BM_ControlStateGeneratedIsland(benchmark::State& state) {
    StateAnswer(state, true);
}
BENCHMARK(BM_ControlStateGeneratedIsland)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
