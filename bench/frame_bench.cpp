// The object pool's hot path: handing out an idle copy and taking it back.
//
// Allocations are counted by replacing the global operator new of this benchmark program (one
// replacement per program; it only forwards to malloc and counts while a benchmark asks).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "frame/pool_manager.hpp"
#include "platform/scene/world.hpp"

namespace {
bool gCountAllocations = false;
long gAllocations = 0;
}  // namespace

// GCC cannot tell that these replace the pair it warns about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (gCountAllocations)
        ++gAllocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace hexisle {
namespace {

struct PoolBench {
    World world;
    std::shared_ptr<PoolGroup> group = std::make_shared<PoolGroup>();
    PoolManager* pool = nullptr;

    PoolBench() {
        group->name = "Resources";
        group->initialCount = 1;
        for (const char* name : {"Wheat", "Fish", "Crystal"})
            group->objects.push_back(
                Prefab(name, [](GameObject& root) { root.AddComponent<PoolableObject>(); }));
        World::CreationBatch batch(world);
        pool = &world.CreateObject("Pool").AddComponent<PoolManager>();
        pool->groupObjects = {group};
    }
};

void RunPairs(benchmark::State& state, bool named, bool activate) {
    PoolBench bench;
    // A named member, or a random one of the three: the draw over members with idle copies.
    const PoolReference reference{bench.group, named ? bench.group->objects[1] : Prefab()};
    const glm::quat identity(1.f, 0.f, 0.f, 0.f);
    gAllocations = 0;
    gCountAllocations = true;
    for (auto _ : state) {
        PoolableObject* copy =
            bench.pool->CreateObject(reference, glm::vec3(1.f), identity, activate);
        benchmark::DoNotOptimize(copy);
        copy->Release();
    }
    gCountAllocations = false;
    state.counters["allocs/pair"] = benchmark::Counter(static_cast<double>(gAllocations) /
                                                       static_cast<double>(state.iterations()));
}

// Target: 100 ns or less per pair, no allocation. The pool's own work: the copy is not
// activated, so the engine's activation walk stays out of the figure.
void BM_PoolHandOutAndRelease(benchmark::State& state) {
    RunPairs(state, false, false);
}
BENCHMARK(BM_PoolHandOutAndRelease);

void BM_PoolHandOutNamedAndRelease(benchmark::State& state) {
    RunPairs(state, true, false);
}
BENCHMARK(BM_PoolHandOutNamedAndRelease);

// The game's call: the copy is activated on hand-out and deactivated on release.
void BM_PoolHandOutActivatedAndRelease(benchmark::State& state) {
    RunPairs(state, false, true);
}
BENCHMARK(BM_PoolHandOutActivatedAndRelease);

}  // namespace
}  // namespace hexisle
