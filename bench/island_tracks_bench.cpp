// The shipped island's tracks: reading and checking the tracks section, and one frame of the
// game scene with every converter, shop and track end built and every car shuttling.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "../tests/content/scene_rig.hpp"
#include "content/island_loader.hpp"
#include "content/track_data.hpp"

namespace hexisle {
namespace {

using content_test::SceneRig;

HexData& DataAt(IslandData& island, HexCoordinates at) {
    return *std::find_if(island.hexes.begin(), island.hexes.end(),
                         [&](const HexData& hex) { return hex.q == at.q && hex.r == at.r; });
}

void BM_ReadShippedTracks(benchmark::State& state) {
    const IslandData island = LoadIslandFile(DefaultIslandPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTracks(island));
}
BENCHMARK(BM_ReadShippedTracks)->Unit(benchmark::kMicrosecond);

void BM_ShippedIslandWithCarsOneFrame(benchmark::State& state) {
    IslandData island = LoadIslandFile(DefaultIslandPath());
    const std::vector<TrackData> tracks = ReadTracks(island);
    for (HexData& hex : island.hexes)
        if (hex.buildType == BuildType::Converter || hex.buildType == BuildType::Shop)
            hex.hexState = HexState::Construct;
    for (const TrackData& track : tracks) {
        DataAt(island, track.finish).hexState = HexState::Construct;
        for (const HexCoordinates road : track.roads)
            DataAt(island, road).hexState = HexState::Open;
    }
    SceneRig rig(std::move(island));
    rig.StartUp();
    rig.Seconds(10.f);  // the cars out and a first transfer done
    for (auto _ : state)
        rig.world.Step(content_test::kFrameSeconds);
    state.counters["tracks"] = static_cast<double>(tracks.size());
}
BENCHMARK(BM_ShippedIslandWithCarsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
