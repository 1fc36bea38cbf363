// Game scene benchmarks: the start-up to the first frames (registering the scene, building it
// from the island data, the registry's four start-up frames) on the shipped island and on
// generated islands of 100 and 10,000 hexes.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "content/game_scene.hpp"
#include "content/island_loader.hpp"
#include "platform/core/log.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kStartUpFrames = 4;
constexpr int kRegionRows = 10;

// A square of hexes, a region per ten rows, each region opening the next; the first region is
// open with one bought hex, every other hex alternates farms and woods, two thirds generators.
IslandData SquareIsland(int hexCount) {
    int side = 1;
    while (side * side < hexCount)
        ++side;
    IslandData island;
    island.source = "square island";
    UpgradeTableData table{.name = "Levels", .levels = {}};
    for (const std::int32_t cost : {5, 30, 60}) {
        UpgradeLevelData level;
        level.costPurchase = cost;
        level.timeAutoMining = 2.f;
        table.levels.push_back(level);
    }
    island.upgradeTables = {table};
    island.resources = {{ResourceType::Coin, "Coin", 1},
                        {ResourceType::Wheat, "Wheat", 2},
                        {ResourceType::Lumber, "Lumber", 3}};
    island.poolGroups = {{"Pieces", 10, false, {"Coin", "Wheat", "Lumber"}}};
    BuildingTemplateData farm;
    farm.name = "Wheat Field";
    farm.hexType = HexType::State_Farm;
    farm.buildType = BuildType::Generator;
    farm.produces = ResourceType::Wheat;
    BuildingTemplateData sawmill = farm;
    sawmill.name = "Sawmill";
    sawmill.hexType = HexType::State_Wood;
    sawmill.produces = ResourceType::Lumber;
    island.buildings = {farm, sawmill};
    for (int r = 0; r < side; ++r) {
        if (r % kRegionRows == 0) {
            RegionData region;
            region.name = "Region" + std::to_string(r / kRegionRows);
            region.opened = r == 0;
            if (!island.regions.empty())
                island.regions.back().successors.push_back(region.name);
            island.regions.push_back(std::move(region));
        }
        for (int q = 0; q < side; ++q) {
            HexData hex;
            hex.name = std::to_string(q) + "," + std::to_string(r);
            hex.q = q;
            hex.r = r;
            hex.region = island.regions.back().name;
            hex.hexType = (q + r) % 2 == 0 ? HexType::State_Farm : HexType::State_Wood;
            hex.buildType = q % 3 == 0 ? BuildType::none : BuildType::Generator;
            hex.upgrades = hex.buildType == BuildType::none ? "" : "Levels";
            hex.hexState = r < kRegionRows ? HexState::Close : HexState::Hided;
            if (r == kRegionRows / 2 && q == side / 2)
                hex.hexState = HexState::Open;
            island.hexes.push_back(std::move(hex));
        }
    }
    return island;
}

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
    StartUp(state,
            std::make_shared<const IslandData>(SquareIsland(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_GameSceneStartUpGenerated)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_GameSceneStartUpShipped(benchmark::State& state) {
    StartUp(state, std::make_shared<const IslandData>(LoadIslandFile(DefaultIslandPath())));
}
BENCHMARK(BM_GameSceneStartUpShipped)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
