// Whole frames (sun shadow map, 3D pass, interface, 4x multisampling) drawn at 1280 × 720 on
// the machine's GL driver: in a window when there is a display (run under xvfb-run for the
// software rasteriser), offscreen otherwise. The shipped island fresh and bought whole by the
// bot, and a generated island of 10,000 hexes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/bot_player.hpp"
#include "app/consent_answer.hpp"
#include "app/game_session.hpp"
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
// The bot has bought every hex by then (see the label screenshots' last stage).
constexpr float kFinishedSeconds = 5400.f;
constexpr std::uint32_t kGeneratorSeed = 7;

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

void DrawFrames(benchmark::State& state, World& world) {
    const bool windowed = HasDisplay();
    std::unique_ptr<DesktopSession> session;
    try {
        session = std::make_unique<DesktopSession>(
            world, SessionSettings{.width = 1280, .height = 720, .offscreen = !windowed});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.SetLabel(windowed ? "window" : "offscreen");
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    state.counters["samples"] = samples;
    for (auto _ : state) {
        session->Draw();
        if (windowed)
            session->Present();
        glFinish();  // the driver's work belongs to the frame
    }
    const SceneRenderer& renderer = session->sceneRenderer();
    state.counters["instances"] = static_cast<double>(renderer.drawList().instanceCount());
    state.counters["draws"] = renderer.lastDrawCalls();
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangles());
    state.counters["objects"] = static_cast<double>(world.objectCount());
}

void DrawIsland(benchmark::State& state, std::shared_ptr<const IslandData> island) {
    World world;
    world.MakeCurrent();
    RegisterGameScene(world, std::move(island));
    OpenGameScene(world);
    for (int i = 0; i < kWarmUpFrames; ++i)
        world.Step(kFrameSeconds);
    DrawFrames(state, world);
}

void BM_RenderShippedIsland(benchmark::State& state) {
    DrawIsland(state, std::make_shared<const IslandData>(LoadIslandFile(DefaultIslandPath())));
}
BENCHMARK(BM_RenderShippedIsland)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RenderFinishedShippedIsland(benchmark::State& state) {
    RunOptions options;
    options.mode = RunMode::Screenshot;
    options.fresh = true;
    options.dataDir = std::filesystem::temp_directory_path() /
                      ("hexisle-render-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.dataDir);
    {
        GameSession session(options, GameSession::LoadIsland(options));
        BotPlayer bot(session.world(), session.cellSize());
        const int frames = static_cast<int>(kFinishedSeconds / kFrameSeconds);
        for (int i = 0; i < frames; ++i) {
            (void)AcceptConsentIfShown(session.world());
            bot.Update();
            session.world().Step(kFrameSeconds);
        }
        DrawFrames(state, session.world());
    }
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_RenderFinishedShippedIsland)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RenderGeneratedIsland(benchmark::State& state) {
    DrawIsland(state, std::make_shared<const IslandData>(
                          GenerateIsland(static_cast<int>(state.range(0)), kGeneratorSeed)));
}
BENCHMARK(BM_RenderGeneratedIsland)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace hexisle
