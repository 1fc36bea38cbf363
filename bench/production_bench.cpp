// Production costs per frame: 1,000 pieces in flight (target: 0.2 ms or less), and an island of
// 100 producing generators with 300 pieces in flight (target: 1 ms or less).
#include <benchmark/benchmark.h>

#include <string>

// The test scene is header-only and free of test macros: the benchmark measures what the tests
// check.
#include "../tests/production/fixture/production_fixture.hpp"
#include "platform/lifetime/template_instance_pool.hpp"

namespace hexisle {
namespace {

using production_test::BuildingPlan;
using production_test::ProductionFixture;

constexpr float kFrameSeconds = 1.f / 60.f;
// Far enough that no piece lands while the benchmark runs.
constexpr float kFarAway = 1.0e6f;

// As the game's texts do, each gives itself back after its rise, so texts do not pile up.
class ReturnAfterRise final : public Behaviour {
  public:
    static constexpr float kRiseSeconds = 1.f;
    void OnEnable() override {
        world().System<TemplateInstancePool>().Return(gameObject(), kRiseSeconds);
    }
};

Prefab ReturningTextTemplate() {
    return Prefab("FloatingText", [](GameObject& root) {
        auto& text = root.AddComponent<TextResFx>();
        text.Text = root.world().CreateObject("Label", &root.transform()).AddComponent<Text>();
        root.AddComponent<ReturnAfterRise>();
    });
}

void LaunchFarFlights(ProductionFixture& scene, int count) {
    for (int i = 0; i < count; ++i) {
        const glm::vec3 from(static_cast<float>(i % 40), 0.f, static_cast<float>(i / 40));
        Resource& piece = scene.TakePiece(ResourceType::Wheat, from);
        piece.GetAbility<ResMoveToAbility>()->MoveTo(
            {.position = from + glm::vec3(kFarAway, 0.f, 0.f)});
    }
}

void BM_PiecesInFlightOneFrame(benchmark::State& state) {
    ProductionFixture scene;
    scene.Frames(1);
    LaunchFarFlights(scene, static_cast<int>(state.range(0)));
    scene.world.Step(kFrameSeconds);
    for (auto _ : state)
        scene.world.Step(kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PiecesInFlightOneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_IslandOfGeneratorsOneFrame(benchmark::State& state) {
    ProductionFixture scene;
    scene.textFx->FxTemplate = ReturningTextTemplate();
    scene.Frames(1);
    for (int i = 0; i < 100; ++i)
        scene.AddBuilding({.name = "Farm" + std::to_string(i),
                           .hexId = i,
                           .state = HexState::Open,
                           .timeAutoMining = 0.5f + 0.01f * static_cast<float>(i),
                           .position = {static_cast<float>(i % 10) * 2.f, 0.f,
                                        static_cast<float>(i / 10) * 2.f}});
    // Every stock full, so the steady state releases each new piece on landing.
    scene.Seconds(3.f);
    LaunchFarFlights(scene, 300);
    for (auto _ : state)
        scene.world.Step(kFrameSeconds);
}
BENCHMARK(BM_IslandOfGeneratorsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
