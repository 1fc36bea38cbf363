// Engine core costs: resuming routines, idle routines and objects per frame, prefab instantiation
// (apart and under the parts of a large tree), world positions under still parents, switching
// labelled parts and shown parts off and on.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/render/mesh_filter.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

constexpr float kBenchFrame = 1.f / 60.f;

struct RoutineOwner : Behaviour {};
struct Idle : Behaviour {
    int value = 0;
};

Routine EveryFrame() {
    for (;;)
        co_await Wait::Frame();
}

Routine EveryFixedSeconds() {
    for (;;)
        co_await Wait::Seconds(kBenchFrame);
}

Routine WaitsLong() {
    co_await Wait::Seconds(10);
}

// 100,000 routines, each resumed once per frame: by a frame wait (0) or a due timed wait (1).
void BM_ResumeSuspendedRoutines(benchmark::State& state) {
    const int count = 100'000;
    World world;
    auto& owner = world.CreateObject("owner").AddComponent<RoutineOwner>();
    for (int i = 0; i < count; ++i)
        owner.StartRoutine(state.range(0) == 0 ? EveryFrame() : EveryFixedSeconds());
    world.Step(kBenchFrame);
    for (auto _ : state)
        world.Step(kBenchFrame);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_routine"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.SetLabel(state.range(0) == 0 ? "Wait::Frame" : "Wait::Seconds, due every frame");
}
BENCHMARK(BM_ResumeSuspendedRoutines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame with this many routines waiting 10 s; 500 frames stay short of their due time.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    World world;
    auto& owner = world.CreateObject("owner").AddComponent<RoutineOwner>();
    for (int i = 0; i < state.range(0); ++i)
        owner.StartRoutine(WaitsLong());
    world.Step(kBenchFrame);
    for (auto _ : state)
        world.Step(kBenchFrame);
    if (world.routines().RunningCount() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("a routine came due during the run");
}
BENCHMARK(BM_FrameWithWaitingRoutines)
    ->Arg(0)
    ->Arg(100'000)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// A frame with this many objects whose components have no per-frame hook.
void BM_FrameWithIdleObjects(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(0); ++i)
        world.CreateObject("idle").AddComponent<Idle>();
    world.Step(kBenchFrame);
    for (auto _ : state)
        world.Step(kBenchFrame);
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// 10,000 instances of a five-object tree (a building: root, model, stock point, two labels).
void BM_InstantiatePrefabTrees(benchmark::State& state) {
    const Prefab building("Building", [](GameObject& root) {
        World& world = root.world();
        root.AddComponent<Idle>();
        GameObject& model = world.CreateObject("Model", &root.transform());
        model.AddComponent<Idle>();
        world.CreateObject("StockPoint", &root.transform()).AddComponent<Idle>();
        world.CreateObject("Count", &model.transform()).AddComponent<Idle>();
        world.CreateObject("Price", &model.transform()).AddComponent<Idle>();
    });
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        for (int i = 0; i < 10'000; ++i)
            benchmark::DoNotOptimize(&world->Instantiate(building));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_InstantiatePrefabTrees)->Unit(benchmark::kMillisecond);

// A site copy (a root showing a mesh) under the holder of each of 10,000 hexes of one island:
// the cost of a copy must not grow with the tree it joins.
void BM_InstantiateUnderHexesOfAnIsland(benchmark::State& state) {
    const Mesh tile = Mesh::Box({1.f, 0.2f, 1.f});
    const Prefab site("Site", [tile](GameObject& root) { root.AddComponent<MeshFilter>(tile); });
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        Transform& island = world->CreateObject("Island").transform();
        std::vector<Transform*> holders;
        for (int i = 0; i < 10'000; ++i) {
            Transform& hex = world->CreateObject("Hex", &island).transform();
            world->CreateObject("Visual", &hex).AddComponent<MeshFilter>(tile);
            holders.push_back(&world->CreateObject("BuildEmpty", &hex).transform());
        }
        state.ResumeTiming();
        for (Transform* holder : holders)
            benchmark::DoNotOptimize(&world->Instantiate(site, holder));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_InstantiateUnderHexesOfAnIsland)->Unit(benchmark::kMillisecond);

// Tearing down a scene of this many root objects: linear, not one list shift per root.
void BM_UnloadScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->RegisterScene(1, "Island", [count = state.range(0)](World& w, Scene&) {
            for (int i = 0; i < count; ++i)
                w.CreateObject("hex").AddComponent<Idle>();
        });
        Scene& scene = world->LoadSceneNow(1);
        state.ResumeTiming();
        world->UnloadScene(scene);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnloadScene)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

// 10,000 parts three levels down (island, region, hex; turned and scaled), each read and set in
// world space once per pass, as position tweens do while their parents stand still.
void BM_WorldPositionsUnderStillParents(benchmark::State& state) {
    World world;
    Transform& island = world.CreateObject("Island").transform();
    island.SetLocalEulerAngles({0.f, 30.f, 0.f});
    Transform& region = world.CreateObject("Region", &island).transform();
    region.SetLocalScale({2.f, 2.f, 2.f});
    std::vector<Transform*> parts;
    for (int i = 0; i < 10'000; ++i) {
        Transform& hex = world.CreateObject("Hex", &region).transform();
        hex.SetLocalPosition({float(i % 100), 0.f, float(i / 100)});
        parts.push_back(&world.CreateObject("Part", &hex).transform());
    }
    for (auto _ : state)
        for (Transform* part : parts)
            part->SetPosition(part->position() + glm::vec3(0.f, 1e-3f, 0.f));
    state.SetItemsProcessed(state.iterations() * std::int64_t(parts.size()));
}
BENCHMARK(BM_WorldPositionsUnderStillParents)->Unit(benchmark::kMicrosecond);

// 10,000 parts with a label each, switched off and on again: the activity walk and the set of
// enabled labels.
void BM_SwitchLabelledPartsOffAndOn(benchmark::State& state) {
    World world;
    std::vector<GameObject*> parts;
    for (int i = 0; i < 10'000; ++i) {
        GameObject& part = world.CreateObject("Part");
        world.CreateObject("Label", &part.transform()).AddComponent<Text>("12");
        parts.push_back(&part);
    }
    world.Step(kBenchFrame);
    for (auto _ : state) {
        for (GameObject* part : parts)
            part->SetActive(false);
        for (GameObject* part : parts)
            part->SetActive(true);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(parts.size()));
}
BENCHMARK(BM_SwitchLabelledPartsOffAndOn)->Unit(benchmark::kMicrosecond);

// 10,000 parents with six parts each that only show a mesh (a hex's visuals), every part
// switched off and on again: the walk over parts whose components hear nothing.
void BM_SwitchShownPartsOffAndOn(benchmark::State& state) {
    World world;
    const Mesh tile = Mesh::Box({1.f, 0.2f, 1.f});
    std::vector<GameObject*> parts;
    for (int i = 0; i < 10'000; ++i) {
        Transform& parent = world.CreateObject("Hex").transform();
        for (int p = 0; p < 6; ++p) {
            GameObject& part = world.CreateObject("Part", &parent);
            part.AddComponent<MeshFilter>(tile);
            parts.push_back(&part);
        }
    }
    world.Step(kBenchFrame);
    for (auto _ : state) {
        for (GameObject* part : parts)
            part->SetActive(false);
        for (GameObject* part : parts)
            part->SetActive(true);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(parts.size()));
}
BENCHMARK(BM_SwitchShownPartsOffAndOn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
