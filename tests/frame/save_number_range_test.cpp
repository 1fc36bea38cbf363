// A stored save holding a number beyond a double is unreadable text: kept aside, not lost.
#include <gtest/gtest.h>

#include "frame/save_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {
namespace {

// Stores text whose count is too large for a double, which ends near 1.8e308, and lets the first
// GetSave read it. The record must come back empty, the exact text must be found under the backup
// key, and the last error logged must name both keys.
struct Tally {
    std::int32_t count = 0;
    static constexpr auto JsonMembers() { return std::tuple{JsonField{"count", &Tally::count}}; }
};

struct TallySaves : ISaveData {
    static constexpr std::string_view kFullName = "TallySaves";
    std::vector<Tally> tallies;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"tallies", &TallySaves::tallies}};
    }
};

TEST(SaveNumberRange, ANumberBeyondADoubleKeepsTheTextAsideAndStartsAfresh) {
    const std::string key = "save_TallySaves";
    // Both texts follow the JSON grammar, so only the size of the number can make them unreadable:
    // 1e400 on a single line, then -1e999 in an indented layout with NeedSave.
    for (const std::string text : {R"({"tallies": [{"count": 1e400}]})",
                                   "{\n    \"tallies\": [{\"count\": -1e999}],\n    \"NeedSave\": "
                                   "false\n}"}) {
        SCOPED_TRACE(text);
        World world;
        SettingsStore& store = world.System<SettingsSystem>().store();
        store.SetString(key, text);
        LogCapture log;
        auto record = world.CreateObject("Saves").AddComponent<SaveManager>().GetSave<TallySaves>();
        EXPECT_TRUE(record->tallies.empty());
        EXPECT_EQ(store.GetString(key + ".unreadable"), text);
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        // back() on an empty vector is undefined, so the test has to stop here if nothing was
        // logged.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(
            errors.back().find("Unreadable save " + key + " kept under " + key + ".unreadable"), 0u)
            << errors.back();
    }
}

}  // namespace
}  // namespace hexisle
