// Start-up costs: building the start scene, and the frames from launch to the consent window
// with a stand-in game scene, so the engine's share of the first seconds stays visible.
#include <benchmark/benchmark.h>

#include <string>

#include "content/game_scene.hpp"
#include "content/start_scene.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesToConsent = 330;  // 5.5 s

void RegisterScenes(World& world) {
    RegisterStartScene(world);
    world.RegisterScene(kGameSceneIndex, "StandIn",
                        [](World& into, Scene&) { into.CreateObject("StandInGame"); });
}

// Target: under 1 ms, a sliver of the first frame.
void BM_StartSceneBuild(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        world.MakeCurrent();
        RegisterScenes(world);
        OpenStartScene(world);
        benchmark::DoNotOptimize(world.FindScene(kStartSceneIndex));
    }
}
BENCHMARK(BM_StartSceneBuild)->Unit(benchmark::kMicrosecond);

// Target: under 5 ms for the 330 frames, about 15 us a frame of loading screen.
void BM_StartUpToConsent(benchmark::State& state) {
    for (auto _ : state) {
        World world;
        world.MakeCurrent();
        RegisterScenes(world);
        OpenStartScene(world);
        for (int frame = 0; frame < kFramesToConsent; ++frame)
            world.Step(kFrame);
        benchmark::DoNotOptimize(world.clock().timeScale());
    }
}
BENCHMARK(BM_StartUpToConsent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
