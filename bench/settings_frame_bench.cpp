// A frame's flush of the settings store as the game makes it: a few stocks and coins changed in
// a store of a few hundred keys, one transaction, file-backed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/settings/settings_store.hpp"

namespace hexisle {
namespace {

namespace fs = std::filesystem;

constexpr int kStoredKeys = 300;

void BM_SettingsStoreFrameFlush(benchmark::State& state) {
    const int changedPerFrame = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() /
                            ("hexisle_bench_frame_" + std::to_string(std::random_device{}()));
    std::vector<std::string> keys;
    for (int i = 0; i < kStoredKeys; ++i)
        keys.push_back("HexId" + std::to_string(i) + "Resource0");
    {
        const auto store = SettingsStore::Open(folder / "settings.db");
        for (const std::string& key : keys)
            store->SetInt(key, 0);
        store->FlushIfDirty();
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (int i = 0; i < changedPerFrame; ++i)
                store->SetInt(keys[(frame * 7 + i * 31) % kStoredKeys], frame);
            if (!store->FlushIfDirty())
                state.SkipWithError("flush failed");
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_SettingsStoreFrameFlush)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexisle
