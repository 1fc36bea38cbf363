// Tracks per frame: 30 cars shuttling on 8-point rails from generators and converters to
// converters, each receiver transferring every second (target: 0.5 ms or less).
#include <benchmark/benchmark.h>

#include <string>

// The test scene is header-only and free of test macros: the benchmark measures what the tests
// check.
#include "../tests/production/fixture/track_rig.hpp"

namespace hexisle {
namespace {

using track_test::TrackRig;

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kTracks = 30;
constexpr float kRowSpacing = 6.f;
constexpr int kStock = 100'000;

void BM_TracksWithCarsOneFrame(benchmark::State& state) {
    TrackRig rig;
    for (int i = 0; i < kTracks; ++i) {
        const float z = kRowSpacing * static_cast<float>(i);
        const std::string number = std::to_string(i);
        rig.AddRoad("Road" + number, HexState::Open, {0.f, 0.f, z});
        Build& receiver =
            rig.AddReceiver({.name = "Mill" + number, .hexId = 2 * i, .position = {-4.f, 0.f, z}});
        // A short period, so each transfer waits about one second.
        receiver.hex->upgrades = std::make_shared<UpgradeLevels>(UpgradeLevels{{UpgradeStats{}}});
        // Half from generators, half from converters whose loading takes a new piece each
        // time; stocks large enough to last, filled by hand so no "+N" texts pile up.
        const bool fromGenerator = i % 2 == 0;
        Build& supplier = rig.AddSupplier(
            {.name = "Supplier" + number,
             .buildType = fromGenerator ? BuildType::Generator : BuildType::Converter,
             .hexId = 2 * i + 1,
             .produces = fromGenerator ? ResourceType::Wheat : ResourceType::Plank,
             .position = {20.f, 0.f, z}});
        if (fromGenerator)
            rig.scene.StockPiece(TrackRig::stock(supplier), ResourceType::Wheat);
        TrackRig::Fill(supplier, fromGenerator ? ResourceType::Wheat : ResourceType::Plank, kStock);
        rig.AddTrack({.name = "Track" + number,
                      .roads = {"Road" + number},
                      .pointCount = 8,
                      .railStart = {0.f, 0.f, z}},
                     receiver, supplier);
    }
    rig.scene.Seconds(3.f);
    for (auto _ : state)
        rig.scene.world.Step(kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * kTracks);
}
BENCHMARK(BM_TracksWithCarsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
