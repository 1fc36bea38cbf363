// A golden run: the bot plays the shipped island for ten game minutes from a fresh store with a
// fixed seed, and a hash of everything the store then holds must equal the committed value. Any
// change of game behaviour moves the hash, so it shows up as a deliberate update of the value.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

// Update only for an intended change of game behaviour, and say why in the commit.
constexpr std::uint64_t kGoldenStoreHash = 0x4cfd18f7776b659aull;

// Floats are written as hex floats, so the text (and the hash) is exact.
std::string ValueText(const SettingsValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        return "i" + std::to_string(*integer);
    if (const auto* real = std::get_if<float>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "f%a", static_cast<double>(*real));
        return text;
    }
    return "s" + std::get<std::string>(value);
}

// FNV-1a over "key=value\n" of every entry in key order.
std::uint64_t StoreHash(std::vector<SettingsEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const SettingsEntry& a, const SettingsEntry& b) { return a.key < b.key; });
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](const std::string& text) {
        for (const unsigned char byte : text) {
            hash ^= byte;
            hash *= 0x100000001b3ull;
        }
    };
    for (const SettingsEntry& entry : entries)
        mix(entry.key + "=" + ValueText(entry.value) + "\n");
    return hash;
}

TEST(GoldenRun, TenBotMinutesOnTheShippedIslandLeaveTheCommittedStore) {
    TempDir dir("golden_run");
    auto game = StartGame(dir.path(), true);
    (void)PlayBot(game->world(), game->cellSize(), 10.0);
    SettingsStore& store = game->world().System<SettingsSystem>().store();
    store.Save();

    const std::uint64_t hash = StoreHash(store.Entries());
    EXPECT_EQ(hash, kGoldenStoreHash) << "store hash 0x" << std::hex << hash
                                      << ": if the change of behaviour is intended, commit this "
                                         "value with the reason";
}

}  // namespace
}  // namespace hexisle::integration
