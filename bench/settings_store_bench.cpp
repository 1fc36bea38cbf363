// The end-of-frame flush of the settings store when a frame changed many keys at once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/settings/settings_store.hpp"

namespace hexisle {
namespace {

namespace fs = std::filesystem;

// Target: 1,000 changed keys flushed in 5 ms or less (one transaction, file-backed).
void BM_SettingsFlush1000Keys(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() /
                            ("hexisle_bench_settings_" + std::to_string(std::random_device{}()));
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i)
        keys.push_back("HexId" + std::to_string(i) + "Resource2");
    {
        const auto store = SettingsStore::Open(folder / "settings.db");
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int i = 0; i < 1000; ++i)
                store->SetInt(keys[i], round * 1000 + i);
            state.ResumeTiming();
            if (!store->FlushIfDirty())
                state.SkipWithError("flush failed");
        }
        state.SetItemsProcessed(state.iterations() * 1000);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_SettingsFlush1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
