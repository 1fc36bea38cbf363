// Island data benchmarks: reading the shipped file, and generating, checking and parsing an
// island of 10,000 hexes (the start-up budget of a large island includes these).
#include <benchmark/benchmark.h>

#include "content/island_generator.hpp"
#include "content/island_loader.hpp"
#include "content/island_validation.hpp"
#include "content/island_writer.hpp"

namespace hexisle {
namespace {

constexpr int kLargeIsland = 10000;

void BM_IslandLoadShipped(benchmark::State& state) {
    const auto file = DefaultIslandPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadIslandFile(file));
}
BENCHMARK(BM_IslandLoadShipped)->Unit(benchmark::kMicrosecond);

void BM_IslandGenerate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateIsland(count, 1u));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IslandGenerate)->Arg(kLargeIsland)->Unit(benchmark::kMillisecond);

void BM_IslandValidate(benchmark::State& state) {
    const IslandData island = GenerateIsland(static_cast<int>(state.range(0)), 1u);
    for (auto _ : state)
        ValidateIsland(island);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IslandValidate)->Arg(kLargeIsland)->Unit(benchmark::kMillisecond);

// Schema reading and the checks on a document already in memory.
void BM_IslandParse(benchmark::State& state) {
    const Json document = IslandToJson(GenerateIsland(static_cast<int>(state.range(0)), 1u));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseIsland(document, "generated"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IslandParse)->Arg(kLargeIsland)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
