// Offscreen drawing of whole frames (3D pass and interface) at 1280 × 720 on the machine's GL
// driver: the shipped island, and a generated island of 10,000 hexes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/game_scene.hpp"
#include "content/island_generator.hpp"
#include "content/island_loader.hpp"
#include "desktop/desktop_session.hpp"
#include "draw/render/gl.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
// Past the registry's start-up, with the camera settled on the first region.
constexpr int kWarmUpFrames = 120;
constexpr std::uint32_t kGeneratorSeed = 7;

void DrawFrames(benchmark::State& state, std::shared_ptr<const IslandData> island) {
    World world;
    world.MakeCurrent();
    RegisterGameScene(world, std::move(island));
    OpenGameScene(world);
    for (int i = 0; i < kWarmUpFrames; ++i)
        world.Step(kFrameSeconds);
    std::unique_ptr<DesktopSession> session;
    try {
        session = std::make_unique<DesktopSession>(
            world, SessionSettings{.width = 1280, .height = 720, .offscreen = true});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        session->Draw();
        glFinish();  // the driver's work belongs to the frame
    }
    const SceneRenderer& renderer = session->sceneRenderer();
    state.counters["instances"] = static_cast<double>(renderer.drawList().instanceCount());
    state.counters["draws"] = renderer.lastDrawCalls();
    state.counters["objects"] = static_cast<double>(world.objectCount());
}

void BM_RenderShippedIsland(benchmark::State& state) {
    DrawFrames(state, std::make_shared<const IslandData>(LoadIslandFile(DefaultIslandPath())));
}
BENCHMARK(BM_RenderShippedIsland)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RenderGeneratedIsland(benchmark::State& state) {
    DrawFrames(state, std::make_shared<const IslandData>(
                          GenerateIsland(static_cast<int>(state.range(0)), kGeneratorSeed)));
}
BENCHMARK(BM_RenderGeneratedIsland)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hexisle
