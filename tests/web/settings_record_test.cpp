// The page's copy of the settings store: every value comes back exactly as written, deletes and
// a clear included, and a damaged copy gives what it can.
#include "web/settings_record.hpp"

#include <algorithm>
#include <climits>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace hexisle {
namespace {

// What the page's store script does with a batch: the same entries kept by key.
class PageCopy {
  public:
    // The order is clear, set, delete, so a key that one batch both sets and deletes ends up gone.
    void Apply(const std::string& batch) {
        const Json changes = Json::parse(batch);
        // Clearing has to come first: done after the sets, it would wipe the batch's own entries
        // as well.
        if (changes["clear"].get<bool>())
            entries_.clear();
        // The whole entry is kept under its first element, so its type and value go back out
        // untouched.
        for (const Json& entry : changes["set"])
            entries_[entry[0].get<std::string>()] = entry;
        for (const Json& key : changes["delete"])
            entries_.erase(key.get<std::string>());
    }
    // An untouched page gives "[]", and entries come out in key order because the map is sorted.
    [[nodiscard]] std::string Text() const {
        Json all = Json::array();
        for (const auto& [key, entry] : entries_)
            all.push_back(entry);
        return all.dump();
    }

  private:
    std::map<std::string, Json> entries_;
};

std::vector<SettingsEntry> RoundTrip(PageCopy& page, bool clearAll,
                                     const std::vector<SettingsChange>& changes) {
    // Both directions go through text, so nothing survives just by staying in memory.
    page.Apply(WriteSettingsChanges(clearAll, changes));
    return ReadSettingsRecord(page.Text());
}

TEST(SettingsRecordTest, ValuesComeBackExactlyAsWritten) {
    const std::vector<SettingsEntry> written = {
        {"TestRes", std::int32_t{INT32_MIN}},
        {"VIBRO", std::int32_t{1}},
        {"big", std::int32_t{INT32_MAX}},
        {"float_small", 1e-7f},
        {"float_tenth", 0.1f},
        {"float_large", std::numeric_limits<float>::max()},
        {"save_SaveHexes+HexesSaves", std::string(R"({"a":"quote \" and ü"})")},
        {"empty", std::string()},
    };
    // Each change points at a value inside `written`, which therefore must outlive the round trip
    // and not be resized.
    std::vector<SettingsChange> changes;
    for (const SettingsEntry& entry : written)
        changes.push_back({entry.key, &entry.value});
    PageCopy page;
    std::vector<SettingsEntry> expected = written;
    // Entries come back in key order, by bytes: "TestRes" and "VIBRO" sort before "big".
    std::sort(expected.begin(), expected.end(),
              [](const SettingsEntry& a, const SettingsEntry& b) { return a.key < b.key; });
    EXPECT_EQ(RoundTrip(page, false, changes), expected);
}

TEST(SettingsRecordTest, DeletesAndAClearReachThePageCopy) {
    PageCopy page;
    const SettingsValue one = std::int32_t{1};
    (void)RoundTrip(page, false, {{"a", &one}, {"b", &one}});
    // A null value pointer means delete, so of a and b just b remains.
    EXPECT_EQ(RoundTrip(page, false, {{"a", nullptr}}), (std::vector<SettingsEntry>{{"b", one}}));
    const SettingsValue two = std::int32_t{2};
    EXPECT_EQ(RoundTrip(page, true, {{"c", &two}}), (std::vector<SettingsEntry>{{"c", two}}))
        << "a clear drops what was there before the batch's own keys";
}

TEST(SettingsRecordTest, ADamagedCopyGivesTheEntriesItCan) {
    for (const char* text : {"", "not json", "{}", "null"})
        EXPECT_TRUE(ReadSettingsRecord(text).empty()) << text;
    // Two of six entries survive: type 0 with the number 5, and type 1 with the integer 2, read as
    // 2.f. An unknown type, a string for a number, a lacking value and a numeric key each cost
    // just their own entry. The result is in key order, f before ok, not in text order.
    EXPECT_EQ(ReadSettingsRecord(R"([["ok",0,5],["bad_type",9,1],["int_as_text",0,"5"],
                                     ["short",0],[1,0,1],["f",1,2]])"),
              (std::vector<SettingsEntry>{{"f", 2.f}, {"ok", std::int32_t{5}}}));
}

}  // namespace
}  // namespace hexisle
