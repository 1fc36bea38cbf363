// Kit benchmarks: scripted play asking where each kit of the shipped island goes, as the bot
// does every frame it carries or looks for one, with every kit site bought and waiting.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/game_scene.hpp"
#include "content/island_loader.hpp"
#include "content/kit_destination.hpp"
#include "platform/core/log.hpp"
#include "production/item.hpp"

namespace hexisle {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kStartUpFrames = 4;

void BM_KitDestinationShipped(benchmark::State& state) {
    Log::SetTerminalEnabled(false);
    IslandData island = LoadIslandFile(DefaultIslandPath());
    for (const KitData& kit : island.kits)
        for (HexData& hex : island.hexes)
            if (hex.q == kit.q && hex.r == kit.r)
                hex.hexState = HexState::Open;
    World world;
    world.MakeCurrent();
    RegisterGameScene(world, std::make_shared<const IslandData>(std::move(island)));
    OpenGameScene(world);
    for (int frame = 0; frame < kStartUpFrames; ++frame)
        world.Step(kFrameSeconds);
    const std::vector<Item*> kits = world.FindObjectsOfType<Item>(true);
    if (kits.empty())
        state.SkipWithError("the shipped island has no kits");
    for (auto _ : state)
        for (const Item* kit : kits)
            benchmark::DoNotOptimize(KitDestination(world, *kit));
    state.counters["kits"] = static_cast<double>(kits.size());
}
BENCHMARK(BM_KitDestinationShipped)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
