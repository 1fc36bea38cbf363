// The hex save record turned into stored text and read back, as the save store does at every
// changed frame and at every start: the shipped island's 97 hexes and a generated 10,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "frame/save_manager.hpp"
#include "platform/settings/settings_store.hpp"
#include "world/save_hexes.hpp"

namespace hexisle {
namespace {

SaveHexes::HexesSaves Record(int hexes) {
    SaveHexes::HexesSaves record;
    constexpr HexState kMix[] = {HexState::Hided, HexState::Close, HexState::ToBuy, HexState::Open,
                                 HexState::Construct};
    for (int id = 0; id < hexes; ++id)
        record.hexDatas.push_back(
            {.id = id, .coord = std::nullopt, .state = kMix[id % 5], .costPurchase = 5 + id % 7});
    return record;
}

void BM_SaveRecordWrite(benchmark::State& state) {
    const SaveHexes::HexesSaves record = Record(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRecordIndented(record, SaveManager::kNeedSave, false));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveRecordWrite)->Arg(97)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A rewrite, as every later pass of the save store makes one, handed to the settings store.
void BM_SaveRecordRewriteIntoStore(benchmark::State& state) {
    SaveHexes::HexesSaves record = Record(static_cast<int>(state.range(0)));
    const std::unique_ptr<SettingsStore> store = SettingsStore::InMemory();
    const std::string key = SaveManager::KeyOf<SaveHexes::HexesSaves>();
    int flip = 0;
    for (auto _ : state) {
        // One hex changes state between passes, as on a purchase.
        record.hexDatas[0].state = (++flip % 2 == 0) ? HexState::Open : HexState::Close;
        store->SetString(key, WriteRecordIndented(record, SaveManager::kNeedSave, false));
        store->FlushIfDirty();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveRecordRewriteIntoStore)->Arg(97)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_SaveRecordRead(benchmark::State& state) {
    const std::string text = WriteRecordIndented(Record(static_cast<int>(state.range(0))),
                                                 SaveManager::kNeedSave, false);
    for (auto _ : state) {
        const std::optional<Json> tree = ParseLimited(text, SaveManager::kMaxSaveDepth);
        if (!tree)
            state.SkipWithError("our own text was refused");
        SaveHexes::HexesSaves record;
        ReadMembers(*tree, record);
        ReadMember(*tree, SaveManager::kNeedSave, record.NeedSave);
        benchmark::DoNotOptimize(record.hexDatas.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveRecordRead)->Arg(97)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexisle
