// Unit framework costs: cached ability lookups (target: a cached hit in 10 ns or less), a
// remembered miss, a unit's whole life, and a switch-off spreading through a tree.
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/scene/world.hpp"
#include "units/ability.hpp"
#include "units/unit.hpp"

namespace hexisle {
namespace {

class BenchUnit : public Unit<BenchUnit> {};

class Marker {
  public:
    virtual ~Marker() = default;
};
class Missing {
  public:
    virtual ~Missing() = default;
};

template <int N>
class Slot : public Ability<BenchUnit> {};
class MarkedSlot : public Ability<BenchUnit>, public Marker {};

// A unit on `object` with one ability of each Slot<N> beside it, in order.
template <int... N>
BenchUnit& AddUnitWithSlots(GameObject& object, std::integer_sequence<int, N...>) {
    BenchUnit& unit = object.AddComponent<BenchUnit>();
    (object.AddComponent<Slot<N>>(), ...);
    return unit;
}

// Eight abilities of distinct classes on one object, the marked one last: the slowest hit.
BenchUnit& MakeUnit(World& world) {
    GameObject& root = world.CreateObject("Unit");
    World::CreationBatch batch(world);
    BenchUnit& unit = AddUnitWithSlots(root, std::make_integer_sequence<int, 7>{});
    root.AddComponent<MarkedSlot>();
    return unit;
}

void BM_UnitGetAbilityCachedExactClass(benchmark::State& state) {
    World world;
    BenchUnit& unit = MakeUnit(world);
    world.Step(0.02f);
    for (auto _ : state)
        benchmark::DoNotOptimize(unit.GetAbility<MarkedSlot>());
}
BENCHMARK(BM_UnitGetAbilityCachedExactClass);

void BM_UnitGetAbilityCachedInterface(benchmark::State& state) {
    World world;
    BenchUnit& unit = MakeUnit(world);
    world.Step(0.02f);
    benchmark::DoNotOptimize(unit.GetAbility<Marker>());
    for (auto _ : state)
        benchmark::DoNotOptimize(unit.GetAbility<Marker>());
}
BENCHMARK(BM_UnitGetAbilityCachedInterface);

void BM_UnitGetAbilityRememberedMiss(benchmark::State& state) {
    World world;
    BenchUnit& unit = MakeUnit(world);
    world.Step(0.02f);
    benchmark::DoNotOptimize(unit.GetAbility<Marker>());
    benchmark::DoNotOptimize(unit.GetAbility<Missing>());
    for (auto _ : state)
        benchmark::DoNotOptimize(unit.GetAbility<Missing>());
}
BENCHMARK(BM_UnitGetAbilityRememberedMiss);

// Creation, construction, initialization (all active), disposal and destruction.
void BM_UnitLifeWithEightAbilities(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        BenchUnit& unit = MakeUnit(world);
        unit.Pick();
        world.DestroyImmediate(unit.gameObject());
    }
    world.Step(0.02f);
}
BENCHMARK(BM_UnitLifeWithEightAbilities);

// A chain of `depth` objects, one ability each: the root's switch-off reaches every one.
void BM_AbilityDeactivatorThroughChain(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    World world;
    GameObject& root = world.CreateObject("Root");
    Slot<0>* top = nullptr;
    {
        World::CreationBatch batch(world);
        root.AddComponent<BenchUnit>();
        top = &root.AddComponent<Slot<0>>();
        Transform* parent = &root.transform();
        for (int i = 1; i < depth; ++i) {
            GameObject& child = world.CreateObject("Link", parent);
            child.AddComponent<Slot<1>>();
            parent = &child.transform();
        }
    }
    world.Step(0.02f);
    GameObject& blocker = world.CreateObject("Blocker");
    for (auto _ : state) {
        top->AddDeactivator(blocker);
        top->RemoveDeactivator(blocker);
    }
    state.SetComplexityN(depth);
}
BENCHMARK(BM_AbilityDeactivatorThroughChain)->Arg(8)->Arg(64);

// A hex's shape: four abilities on the unit's object and one on each of three parts below it.
BenchUnit& MakeHexShaped(World& world) {
    GameObject& root = world.CreateObject("Hex");
    World::CreationBatch batch(world);
    BenchUnit& unit = AddUnitWithSlots(root, std::make_integer_sequence<int, 4>{});
    world.CreateObject("Ground", &root.transform()).AddComponent<Slot<4>>();
    world.CreateObject("Trigger", &root.transform()).AddComponent<Slot<5>>();
    world.CreateObject("Neighbours", &root.transform()).AddComponent<Slot<6>>();
    return unit;
}

// Many hex-shaped units built apart, then initialized one after the other as a start-up's
// first frame does, their memory cold from the build.
void BM_UnitInitializeHexShaped(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        std::vector<BenchUnit*> units;
        units.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            units.push_back(&MakeHexShaped(*world));
        state.ResumeTiming();
        for (BenchUnit* unit : units)
            unit->Pick();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_UnitInitializeHexShaped)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
