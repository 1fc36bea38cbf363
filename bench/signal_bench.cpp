// Signal benchmarks: connecting and dropping listeners, and raising to a few of them, as the
// hexes' purchase relays and the production events do.
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/services/signal.hpp"

namespace hexisle {
namespace {

// Two connections on a fresh signal and their end, like one hex's purchase ability.
void BM_SignalConnectTwoAndDrop(benchmark::State& state) {
    for (auto _ : state) {
        Signal<int> enter;
        Signal<int> exit;
        int heard = 0;
        ScopedConnection a = enter.Connect([&heard](int v) { heard += v; });
        ScopedConnection b = exit.Connect([&heard](int v) { heard -= v; });
        benchmark::DoNotOptimize(heard);
    }
}
BENCHMARK(BM_SignalConnectTwoAndDrop);

void BM_SignalRaise(benchmark::State& state) {
    Signal<int> signal;
    int heard = 0;
    std::vector<ScopedConnection> connections;
    for (int i = 0; i < state.range(0); ++i)
        connections.push_back(signal.Connect([&heard](int v) { heard += v; }));
    for (auto _ : state) {
        signal.Raise(1);
        benchmark::DoNotOptimize(heard);
    }
}
BENCHMARK(BM_SignalRaise)->Arg(1)->Arg(4);

}  // namespace
}  // namespace hexisle
