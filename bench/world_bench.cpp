// Hex world benchmarks on a generated island: the registry's start-up from an empty store and
// from a full save, and the cost of a frame while nothing on the island changes.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/world/fixture/fixture_island.hpp"
#include "world/hex_roster.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;
using fixture::HexPlan;
using fixture::IslandPlan;
using fixture::RegionPlan;

constexpr int kRegionRows = 10;  // rows of hexes per region

// A side x side parallelogram of hexes, a region per ten rows, the first region open with one
// bought hex in its middle; every hex takes a building of a kind the fixture has templates for.
IslandPlan GeneratedIsland(int side) {
    IslandPlan island;
    for (int r = 0; r < side; ++r) {
        if (r % kRegionRows == 0) {
            RegionPlan region{.name = "Region" + std::to_string(r / kRegionRows), .opened = r == 0};
            if (!island.regions.empty())
                island.regions.back().successors.push_back(region.name);
            island.regions.push_back(std::move(region));
        }
        for (int q = 0; q < side; ++q) {
            HexPlan hex{.name = std::to_string(q) + "," + std::to_string(r), .q = q, .r = r};
            hex.state = r < kRegionRows ? HexState::Close : HexState::Hided;
            hex.hexType = (q + r) % 2 == 0 ? HexType::State_Farm : HexType::State_Wood;
            hex.buildType = (q % 3 == 0) ? BuildType::none : BuildType::Generator;
            if (r == kRegionRows / 2 && q == side / 2)
                hex.state = HexState::Open;
            island.regions.back().hexes.push_back(std::move(hex));
        }
    }
    return island;
}

// Every hex recorded: a mix of all five states, in registry order.
std::string FullSave(int hexes) {
    SaveHexes::HexesSaves record;
    constexpr HexState kMix[] = {HexState::Hided, HexState::Close, HexState::ToBuy, HexState::Open,
                                 HexState::Construct};
    for (int id = 0; id < hexes; ++id) {
        SaveHexes::HexData entry;
        entry.id = id;
        entry.state = kMix[id % 5];
        entry.costPurchase = 5 + id % 7;
        record.hexDatas.push_back(entry);
    }
    Json json = Json::object();
    WriteMembers(json, record);
    json["NeedSave"] = false;
    return json.dump(4);
}

void StartUp(benchmark::State& state, bool fromSave) {
    const int side = static_cast<int>(state.range(0));
    const IslandPlan plan = GeneratedIsland(side);
    const std::string save = fromSave ? FullSave(side * side) : std::string();
    Log::SetTerminalEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto island = std::make_unique<FixtureIsland>(plan);
        if (fromSave)
            island->store().SetString(SaveManager::KeyOf<SaveHexes::HexesSaves>(), save);
        state.ResumeTiming();
        island->StartUp();
        state.PauseTiming();
        if (!island->hexManager().isInitialized)
            state.SkipWithError("start-up did not finish in four frames");
        island.reset();
        state.ResumeTiming();
    }
    Log::SetTerminalEnabled(true);
    state.counters["hexes"] = side * side;
}

void BM_WorldStartUpFromEmptyStore(benchmark::State& state) {
    StartUp(state, false);
}
BENCHMARK(BM_WorldStartUpFromEmptyStore)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldStartUpFromEmptyStore)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WorldStartUpFromFullSave(benchmark::State& state) {
    StartUp(state, true);
}
BENCHMARK(BM_WorldStartUpFromFullSave)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldStartUpFromFullSave)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

// A settled island: start-up done, every animation over, the worker standing still.
void BM_WorldIdleFrame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Log::SetTerminalEnabled(false);
    FixtureIsland island(GeneratedIsland(side));
    island.StartUp();
    island.Seconds(2.f);
    for (auto _ : state)
        island.world.Step(fixture::kFrameSeconds);
    Log::SetTerminalEnabled(true);
    state.counters["hexes"] = side * side;
}
BENCHMARK(BM_WorldIdleFrame)->Arg(10)->Arg(32)->Arg(100)->Unit(benchmark::kMicrosecond);

// The registry's first start-up step: the hexes below it in hierarchy order, through the roster
// and, for comparison, through the full search over every part of every hex.
void HexSearch(benchmark::State& state, bool fullWalk) {
    const int side = static_cast<int>(state.range(0));
    Log::SetTerminalEnabled(false);
    FixtureIsland island(GeneratedIsland(side));
    const GameObject& root = island.hexManager().gameObject();
    HexRoster& roster = island.world.System<HexRoster>();
    for (auto _ : state) {
        std::vector<Hex*> found =
            fullWalk ? root.GetComponentsInChildren<Hex>() : roster.HexesUnder(root);
        benchmark::DoNotOptimize(found.data());
    }
    Log::SetTerminalEnabled(true);
    state.counters["hexes"] = side * side;
}

void BM_HexSearchThroughRoster(benchmark::State& state) {
    HexSearch(state, false);
}
BENCHMARK(BM_HexSearchThroughRoster)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_HexSearchFullWalk(benchmark::State& state) {
    HexSearch(state, true);
}
BENCHMARK(BM_HexSearchFullWalk)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
