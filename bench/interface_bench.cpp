// Interface costs of the store and the effects: one purchase with the refresh of every cell, and
// a frame of a coin burst of 1,000 particles pulled to its target.
#include <benchmark/benchmark.h>

#include <vector>

#include "interface/effects/particles_to_transform.hpp"
#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "production/resources_manager.hpp"
#include "worker/player_config.hpp"

namespace hexisle {
namespace {

constexpr float kFrame = 1.f / 60.f;

Prefab StoreCell() {
    return Prefab("StoreCell", [](GameObject& root) {
        World& world = root.world();
        auto& cell = root.AddComponent<BuildUiCell>();
        cell.IconImg = world.CreateObject("Icon", &root.transform()).AddComponent<Image>();
        cell.TextCost = world.CreateObject("Cost", &root.transform()).AddComponent<Text>();
        cell.BuyButton = world.CreateObject("Buy", &root.transform()).AddComponent<Button>();
    });
}

// Target: a purchase (balance and level written to the store, both cells refreshed) in 20 us or
// less; a tap on the buy button costs one of these.
void BM_StorePurchaseAndRefresh(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    GameObject& levels = world.CreateObject("PlayerConfig");
    auto& config = levels.AddComponent<PlayerConfig>();
    config.speed = std::vector<float>(1000, 6.f);
    config.MaxCountResInventory = std::vector<std::int32_t>(1000, 10);
    auto& coins = world.CreateObject("ResourcesManager").AddComponent<ResourcesManager>();
    GameObject& panel = world.CreateObject("BuildStoreUi");
    auto& store = panel.AddComponent<BuildUi>();
    store.UiCellTemplate = StoreCell();
    store.upgradeHexes = {
        UpgradeHex{UpgradeType::inventory, {"bag"}, {"bag_off"}, {}, std::vector<int>(1000, 1)},
        UpgradeHex{UpgradeType::speed, {"boots"}, {"boots_off"}, {}, std::vector<int>(1000, 1)}};
    store.Init();
    world.Step(kFrame);
    BuildUiCell& cell = *store.cells.front();
    SettingsStore& settings = world.System<SettingsSystem>().store();
    for (auto _ : state) {
        coins.SetSoftResource(1000);
        settings.SetInt(PlayerConfig::kResInventoryLevelKey, 0);
        store.ClickBuy(cell);
    }
}
BENCHMARK(BM_StorePurchaseAndRefresh)->Unit(benchmark::kMicrosecond);

// Target: a frame with 1,000 attracted particles (pull and simulation) in 100 us or less.
void BM_ParticlesPulledToTarget(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    ParticleSystemSettings burst;
    // A steady stream of particles living one second, as a coin effect keeps up.
    burst.startLifetime = FloatRange{1.f};
    burst.rateOverTime = static_cast<float>(state.range(0));
    burst.maxParticles = static_cast<int>(state.range(0));
    GameObject& effect = world.CreateObject("CoinBurst");
    auto& system = effect.AddComponent<ParticleSystem>(burst);
    auto& pull = effect.AddComponent<ParticlesToTransform>();
    GameObject& target = world.CreateObject("CoinTab");
    target.transform().SetPosition({0.f, 50.f, 1000.f});
    pull.Target = target.transform();
    for (int frame = 0; frame < 90; ++frame)
        world.Step(kFrame);
    for (auto _ : state)
        world.Step(kFrame);
    state.counters["particles"] = static_cast<double>(system.particleCount());
}
BENCHMARK(BM_ParticlesPulledToTarget)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
