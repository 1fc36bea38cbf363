// Offer openings on a large island: each searches the scenes for every building and, for
// collect-all, sums their stocks. It happens once a minute, on the frame the game pauses, so the
// target is to fit that frame: 16 ms or less for 1,000 buildings.
#include <benchmark/benchmark.h>

#include <string>

// The test scene is header-only and free of test macros: the benchmark measures what the tests
// check.
#include "../tests/interface/offers/offers_rig.hpp"

namespace hexisle {
namespace {

using offers_test::OffersRig;

void AddFarms(OffersRig& rig, int count) {
    for (int i = 0; i < count; ++i)
        rig.scene.AddBuilding({.name = "Farm" + std::to_string(i),
                               .hexId = i + 2,
                               .position = {static_cast<float>(i % 40) * 2.f, 0.f,
                                            static_cast<float>(i / 40) * 2.f}});
    rig.StartUp();
    rig.manager->StopAllRoutines();
}

template <class Offer>
void OpenAndClose(benchmark::State& state, Ref<Offer> OffersRig::*offer) {
    OffersRig rig;
    AddFarms(rig, static_cast<int>(state.range(0)));
    GameObject& panel = (rig.*offer)->gameObject();
    for (auto _ : state) {
        panel.SetActive(true);
        panel.SetActive(false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CollectAllOfferOpening(benchmark::State& state) {
    OpenAndClose(state, &OffersRig::collect);
}
BENCHMARK(BM_CollectAllOfferOpening)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_BoostOfferOpening(benchmark::State& state) {
    OpenAndClose(state, &OffersRig::boost);
}
BENCHMARK(BM_BoostOfferOpening)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
