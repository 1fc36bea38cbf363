// Tween engine costs per frame and per creation, with the same float tweens run on tweeny.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/scene/world.hpp"
#include "platform/tween/tweens.hpp"

#ifdef HEXISLE_BENCH_TWEENY
#include <tweeny/tweeny.h>
#endif

namespace hexisle {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr float kNeverEnds = 1.0e6f;

struct Dials : Component {
    std::vector<float> values;
};

struct FloatScene {
    explicit FloatScene(int count) {
        dials.values.assign(static_cast<std::size_t>(count), 0.f);
        for (float& value : dials.values)
            (void)tweens.Float(dials, value, 1.f, kNeverEnds);
    }
    World world;
    Tweens tweens = Tweens::Of(world);
    Dials& dials = world.CreateObject("Dials").AddComponent<Dials>();
};

// Target: 32,000 float tweens advanced in one frame in 0.3 ms or less.
void BM_TweenAdvance32kFloats(benchmark::State& state) {
    FloatScene scene(32000);
    for (auto _ : state) {
        scene.tweens.engine().Advance(kFrameSeconds, kFrameSeconds);
        benchmark::DoNotOptimize(scene.dials.values.data());
    }
    state.SetItemsProcessed(state.iterations() * 32000);
}
BENCHMARK(BM_TweenAdvance32kFloats)->Unit(benchmark::kMicrosecond);

// Target: 25,000 position tweens advanced in one frame in 1 ms or less.
void BM_TweenAdvance25kPositions(benchmark::State& state) {
    World world;
    const Tweens tweens = Tweens::Of(world);
    for (int i = 0; i < 25000; ++i) {
        Transform& transform = world.CreateObject("Piece").transform();
        const auto x = static_cast<float>(i);
        (void)tweens.Move(transform, {x, 1.f, -x}, kNeverEnds);
    }
    for (auto _ : state)
        tweens.engine().Advance(kFrameSeconds, kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * 25000);
}
BENCHMARK(BM_TweenAdvance25kPositions)->Unit(benchmark::kMicrosecond);

// Target: 64,000 tweens created in 20 ms or less, with no heap growth once slots are reused
// (the "heap_bytes_per_tween" counter reads 0 in steady state).
void BM_TweenCreate64k(benchmark::State& state) {
    constexpr int kCount = 64000;
    World world;
    const Tweens tweens = Tweens::Of(world);
    GameObject& target = world.CreateObject("Target");
    Transform& transform = target.transform();
    Dials& dials = target.AddComponent<Dials>();
    dials.values.assign(kCount / 2, 0.f);
    auto create = [&] {
        for (int i = 0; i < kCount / 2; ++i) {
            (void)tweens.Float(dials, dials.values[static_cast<std::size_t>(i)], 1.f, 0.5f);
            (void)tweens.LocalMove(transform, {1.f, 2.f, 3.f}, 0.5f);
        }
    };
    create();  // the first round grows the pools; later rounds reuse them
    tweens.engine().Clear();
    std::size_t worstGrowth = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        create();
        const std::size_t after = mallinfo2().uordblks;
        state.PauseTiming();
        worstGrowth = std::max(worstGrowth, after > before ? after - before : 0);
        tweens.engine().Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["heap_bytes_per_tween"] =
        static_cast<double>(worstGrowth) / static_cast<double>(kCount);
}
BENCHMARK(BM_TweenCreate64k)->Unit(benchmark::kMillisecond);

// Tiles whose two parts sink and shrink, as hiding an island's tiles does: a parent per tile set
// in the world, four tweens per tile (scale and world move of each part) started in one frame
// and advanced in that frame and the next; the tiles are scattered over the heap between others.
void BM_TweenHidePartsOfTiles(benchmark::State& state) {
    const auto tiles = static_cast<std::size_t>(state.range(0));
    World world;
    const Tweens tweens = Tweens::Of(world);
    struct Tile {
        Transform* root;
        Transform* parts[2];
    };
    std::vector<Tile> placed;
    placed.reserve(tiles);
    Transform& island = world.CreateObject("Island").transform();
    for (std::size_t i = 0; i < tiles; ++i) {
        GameObject& root = world.CreateObject("Tile", &island);
        root.transform().SetPosition(
            {static_cast<float>(i % 100), 0.f, static_cast<float>(i / 100)});
        Tile tile{&root.transform(), {}};
        for (Transform*& part : tile.parts) {
            part = &world.CreateObject("Part", &root.transform()).transform();
            for (int filler = 0; filler < 4; ++filler)
                (void)world.CreateObject("Filler", &root.transform());
        }
        placed.push_back(tile);
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (const Tile& tile : placed)
            for (Transform* part : tile.parts) {
                part->SetLocalPosition({0.f, 0.5f, 0.f});
                part->SetLocalScale(glm::vec3(1.f));
            }
        state.ResumeTiming();
        for (const Tile& tile : placed) {
            const glm::vec3 at = tile.parts[0]->position();
            for (Transform* part : tile.parts) {
                (void)tweens.Scale(*part, 0.2f, 0.5f);
                (void)tweens.Move(*part, {at.x, -1.f, at.z}, 0.5f);
            }
        }
        tweens.engine().Advance(kFrameSeconds, kFrameSeconds);
        tweens.engine().Advance(kFrameSeconds, kFrameSeconds);
        state.PauseTiming();
        tweens.engine().Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tiles) * 4);
}
BENCHMARK(BM_TweenHidePartsOfTiles)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

#ifdef HEXISLE_BENCH_TWEENY
// The same 32,000 out-quad float tweens, ours and tweeny's, one frame each per iteration.
// Target: the "ratio" counter (tweeny's time over ours) at least 2.
void BM_TweenFloatsAgainstTweeny(benchmark::State& state) {
    constexpr int kCount = 32000;
    FloatScene scene(kCount);
    std::vector<tweeny::tween<float>> peers;
    peers.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        peers.push_back(tweeny::from(0.f)
                            .to(1.f)
                            .during(static_cast<std::uint32_t>(kNeverEnds))
                            .via(tweeny::easing::quadraticOut));
    std::vector<float> peerValues(kCount, 0.f);
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0.0;
    double peerSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.tweens.engine().Advance(kFrameSeconds, kFrameSeconds);
        benchmark::DoNotOptimize(scene.dials.values.data());
        const auto middle = Clock::now();
        for (int i = 0; i < kCount; ++i)
            peerValues[static_cast<std::size_t>(i)] =
                peers[static_cast<std::size_t>(i)].step(static_cast<std::int32_t>(16));
        benchmark::DoNotOptimize(peerValues.data());
        const auto end = Clock::now();
        const double ours = std::chrono::duration<double>(middle - start).count();
        oursSeconds += ours;
        peerSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(ours);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["hexisle_us"] = oursSeconds / frames * 1e6;
    state.counters["tweeny_us"] = peerSeconds / frames * 1e6;
    state.counters["ratio"] = oursSeconds > 0.0 ? peerSeconds / oursSeconds : 0.0;
}
BENCHMARK(BM_TweenFloatsAgainstTweeny)->UseManualTime()->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace hexisle
