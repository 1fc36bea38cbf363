// Balancing run throughput: game minutes played per wall second over every run at once, the
// profiles on two seeds each, as many runs at once as the cores this process may use (limit
// them with taskset).
#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/balance_run.hpp"
#include "app/game_session.hpp"

namespace hexisle {
namespace {

constexpr int kSeeds = 2;
constexpr double kMinutes = 10.0;

void BM_BalanceRunThroughput(benchmark::State& state) {
    RunOptions options;
    options.mode = RunMode::Balance;
    options.seeds = kSeeds;
    options.minutes = kMinutes;
    options.out = std::filesystem::temp_directory_path() / "hexisle_bench_balance";
    const auto island = GameSession::LoadIsland(options);
    double gameMinutes = 0.0;
    for (auto _ : state) {
        const BalanceOutputs outputs = RunBalance(options, island, nullptr);
        for (const BalanceRun& run : outputs.runs)
            gameMinutes += run.minutes;
    }
    std::filesystem::remove_all(options.out);
    state.counters["game_min_per_s"] = benchmark::Counter(gameMinutes, benchmark::Counter::kIsRate);
    state.counters["runs_at_once"] = DefaultBalanceJobs();
}
BENCHMARK(BM_BalanceRunThroughput)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace hexisle
