// Record text in our own written form reads back without a tree, to the same values the tree
// reader gives; any other text is refused so the tolerant tree reader decides.
#include "frame/json_record_scan.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace hexisle {
namespace {

// The numbers start at 1 and skip 2, so neither phase's number equals its position in the list.
enum class Phase : std::uint8_t { Closed = 1, Open = 3 };

// Equality compares members by value, which lets a whole scanned farm be checked against its
// source in one comparison.
struct Cell {
    std::int32_t q = 0;
    std::int32_t r = 0;
    bool operator==(const Cell&) const = default;
    // The order here is the order in the text. The scan walks it front to back and refuses the
    // same members in another order.
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"q", &Cell::q}, JsonField{"r", &Cell::r}};
    }
};

// A record with an empty member list. Two of them always compare equal, so within a plot it tests
// only that the scan gets past an object with nothing in it.
struct Nothing {
    bool operator==(const Nothing&) const = default;
    static constexpr auto JsonMembers() { return std::tuple{}; }
};

// Holds a member of each kind the scan is expected to read: signed and unsigned integers, a bool,
// an enum, a string, optionals, lists and nested records.
struct Plot {
    std::int32_t id = 0;
    std::int64_t big = 0;
    std::uint16_t small = 0;
    bool flag = false;
    Phase phase = Phase::Closed;
    std::string name;
    std::optional<Cell> cell;
    // Filled by default because the list of plots is built during the scan: a null in the text has
    // to clear the 9, 9, and a scan that merely skipped null would leave it behind.
    std::optional<Cell> noCell = Cell{9, 9};
    std::vector<Cell> cells;
    // Holds a 5 by default for the same reason: an empty list in the text must remove it.
    std::vector<std::int32_t> counts{5};
    std::vector<Phase> phases;
    Nothing nothing;
    bool operator==(const Plot&) const = default;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"id", &Plot::id},         JsonField{"big", &Plot::big},
                          JsonField{"small", &Plot::small},   JsonField{"flag", &Plot::flag},
                          JsonField{"phase", &Plot::phase},   JsonField{"name", &Plot::name},
                          JsonField{"cell", &Plot::cell},     JsonField{"noCell", &Plot::noCell},
                          JsonField{"cells", &Plot::cells},   JsonField{"counts", &Plot::counts},
                          JsonField{"phases", &Plot::phases}, JsonField{"nothing", &Plot::nothing}};
    }
};

// The outermost record. Its text nests four levels deep: the farm, its list, a plot, and the lists
// and cells inside the plot.
struct Farm {
    std::vector<Plot> plots;
    bool operator==(const Farm&) const = default;
    static constexpr auto JsonMembers() { return std::tuple{JsonField{"plots", &Farm::plots}}; }
};

// Has no equality operator because its scan is expected to fail, so no value is ever compared.
struct Measured {
    float ratio = 0.5f;
    static constexpr auto JsonMembers() { return std::tuple{JsonField{"ratio", &Measured::ratio}}; }
};

// Not in any member list here. The writer puts it after the record's own members, and both readers
// are given the name separately.
constexpr std::string_view kExtra = "NeedSave";
// Nesting limit well above the four levels a farm needs, so it does not decide the outcome where
// it is passed.
constexpr int kDepth = 64;

// The first plot moves its members off their defaults and uses the extremes of big and small. The
// second keeps most defaults, so a filled noCell and a counts of 5 also make the round trip.
Farm SampleFarm() {
    Plot first;
    first.id = -7;
    first.big = std::numeric_limits<std::int64_t>::min();
    first.small = std::numeric_limits<std::uint16_t>::max();
    first.flag = true;
    first.phase = Phase::Open;
    first.name = "Farm 1";
    first.cell = Cell{3, -4};
    first.noCell.reset();
    first.cells = {{1, 2}, {3, 4}};
    first.counts.clear();
    first.phases = {Phase::Open, Phase::Closed};
    Plot second;
    second.id = 12;
    second.big = std::numeric_limits<std::int64_t>::max();
    return Farm{{first, second}};
}

// What the tree reader makes of the same text.
Farm TreeRead(const std::string& text, bool& extra) {
    // Throws on text that is not JSON, so this helper is meant for text the writer produced.
    const Json tree = Json::parse(text);
    Farm farm;
    ReadMembers(tree, farm);
    ReadMember(tree, kExtra, extra);
    return farm;
}

TEST(JsonRecordScan, OurOwnTextReadsBackToTheTreeReadersValues) {
    for (const bool needSave : {false, true}) {
        const std::string text = WriteRecordIndented(SampleFarm(), kExtra, needSave);
        Farm scanned;
        // Starts as the opposite of the written value, so a scan that returned true without
        // setting it would fail below.
        bool extra = !needSave;
        ASSERT_TRUE(ScanRecordIndented(text, kDepth, scanned, kExtra, extra)) << text;
        bool treeExtra = !needSave;
        // Compared with the tree reader and then with the source: the first check catches the two
        // readers disagreeing, the second a value that both lose or that the writer dropped.
        EXPECT_EQ(scanned, TreeRead(text, treeExtra));
        EXPECT_EQ(scanned, SampleFarm());
        EXPECT_EQ(extra, needSave);
        EXPECT_EQ(treeExtra, needSave);
    }
    Farm empty{{Plot{}}};
    empty.plots.clear();
    // Starts with one plot where the text has none, so appending to the existing list would be
    // noticed.
    Farm scanned{{Plot{}}};
    bool extra = true;
    ASSERT_TRUE(ScanRecordIndented(WriteRecordIndented(empty, kExtra, false), kDepth, scanned,
                                   kExtra, extra));
    EXPECT_TRUE(scanned.plots.empty()) << "an empty list replaces what was there";
}

TEST(JsonRecordScan, AnyOtherTextIsLeftToTheTreeReader) {
    Farm one{{Plot{}}};
    one.plots[0].id = 5;
    const std::string text = WriteRecordIndented(one, kExtra, false);
    // Changes the first match only, so "windows line ends" alters one line end and leaves the
    // rest. If the searched text is absent, the expectation names it and replace then throws, so a
    // case cannot pass on unchanged text.
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string changed = text;
        const std::size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return changed.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
    };
    // Some of these are valid JSON, such as the compact dump or the swapped members, and some are
    // not, such as 05 or cut-off text. The scan answers false to both, so false means "not our
    // form" and not "broken". The big values test overflow during reading: kept in 64 bits,
    // 18446744073709551616 would wrap to 0 and 100000000000000000000 to 7766279631452241920, and
    // both would look like valid int64 values.
    const Case cases[] = {
        {"compact", Json::parse(text).dump()},
        {"trailing newline", text + "\n"},
        {"members swapped", R"({"NeedSave": false, "plots": []})"},
        {"extra member missing", WriteRecordIndented(one)},
        {"unknown member", replaced("\"plots\"", "\"other\": 1,\n    \"plots\"")},
        {"leading zero", replaced("\"id\": 5", "\"id\": 05")},
        {"negative zero", replaced("\"id\": 5", "\"id\": -0")},
        {"fraction", replaced("\"id\": 5", "\"id\": 5.0")},
        {"int32 overflow", replaced("\"id\": 5", "\"id\": 2147483648")},
        {"uint16 overflow", replaced("\"small\": 0", "\"small\": 65536")},
        {"negative unsigned", replaced("\"small\": 0", "\"small\": -1")},
        {"escaped string", replaced("\"name\": \"\"", R"("name": "a\"b")")},
        {"string as number", replaced("\"name\": \"\"", "\"name\": 3")},
        {"null list", replaced("\"cells\": []", "\"cells\": null")},
        {"tab indent", replaced("    \"id\"", "\t\"id\"")},
        {"indent a space short", replaced(" \"id\"", "\"id\"")},
        {"indent a space over", replaced("\"id\"", " \"id\"")},
        {"indent a level over", replaced("\"id\"", "    \"id\"")},
        {"windows line ends", replaced("\n", "\r\n")},
        {"name cut short", replaced("\"id\":", "\"i\":")},
        {"name run on", replaced("\"id\":", "\"idx\":")},
        {"no space after the colon", replaced("\"id\": 5", "\"id\":5")},
        {"comma before the first member", replaced("{\n", "{,\n")},
        {"int64 overflow", replaced("\"big\": 0", "\"big\": 9223372036854775808")},
        {"int64 underflow", replaced("\"big\": 0", "\"big\": -9223372036854775809")},
        {"twenty digits past 64 bits", replaced("\"big\": 0", "\"big\": 18446744073709551616")},
        {"twenty-one digits", replaced("\"big\": 0", "\"big\": 100000000000000000000")},
        {"twenty-one digits, leading zero",
         replaced("\"big\": 0", "\"big\": 012345678901234567890")},
        {"truncated", text.substr(0, text.size() / 2)},
        {"truncated in a name", text.substr(0, text.find("\"id\"") + 2)},
        {"truncated after a number", text.substr(0, text.find("\"id\": 5") + 7)},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so nothing read from one text reaches the next. Just the return
        // value is checked; what a refused scan leaves in the record is not fixed here.
        Farm scanned;
        bool extra = false;
        EXPECT_FALSE(ScanRecordIndented(c.text, kDepth, scanned, kExtra, extra)) << c.what;
    }
    Measured measured;
    bool extra = false;
    // The text comes straight from the writer, so its form is right and the float member is the
    // one reason to refuse it.
    EXPECT_FALSE(ScanRecordIndented(WriteRecordIndented(Measured{}, kExtra, false), kDepth,
                                    measured, kExtra, extra))
        << "floats keep the tree's conversions";
    Farm scanned;
    // A limit of 3 covers the farm, its list and the plot, but not the lists and cells inside the
    // plot.
    EXPECT_FALSE(ScanRecordIndented(text, 3, scanned, kExtra, extra))
        << "deeper than the tree reader accepts";
    // The same text passes with 4, which shows the limit is inclusive.
    EXPECT_TRUE(ScanRecordIndented(text, 4, scanned, kExtra, extra));
}

// The 64-bit types, where the accumulated value itself can overflow, next to the smallest signed
// type.
struct Wide {
    std::uint64_t unsignedValue = 0;
    std::int64_t signedValue = 0;
    std::int8_t tiny = 0;
    bool operator==(const Wide&) const = default;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"unsignedValue", &Wide::unsignedValue},
                          JsonField{"signedValue", &Wide::signedValue},
                          JsonField{"tiny", &Wide::tiny}};
    }
};

// The two 32-bit types, whose largest values both have ten digits.
struct Narrow {
    std::int32_t signed32 = 0;
    std::uint32_t unsigned32 = 0;
    bool operator==(const Narrow&) const = default;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"signed32", &Narrow::signed32},
                          JsonField{"unsigned32", &Narrow::unsigned32}};
    }
};

TEST(JsonRecordScan, IntegersReadBackAtTheEdgesOfTheirTypes) {
    using N = std::numeric_limits<std::int32_t>;
    using M = std::numeric_limits<std::uint32_t>;
    using U = std::numeric_limits<std::uint64_t>;
    using S = std::numeric_limits<std::int64_t>;
    using T = std::numeric_limits<std::int8_t>;
    for (const Wide& wide : {Wide{U::max(), S::min(), T::min()}, Wide{0, S::max(), T::max()},
                             Wide{U::max() - 1, -1, -1}, Wide{10'000'000'000'000'000'000U, 0, 0}}) {
        // The looped values include two cases that signed arithmetic cannot hold:
        // 10'000'000'000'000'000'000 is above the int64 maximum, and the int64 minimum has a
        // magnitude one larger than that maximum, so it cannot be read as a positive int64 and
        // then negated.
        const std::string text = WriteRecordIndented(wide, kExtra, true);
        // Ones, a value that none of the expected records contains, so a member left unread shows
        // up.
        Wide scanned{1, 1, 1};
        bool extra = false;
        ASSERT_TRUE(ScanRecordIndented(text, kDepth, scanned, kExtra, extra)) << text;
        EXPECT_EQ(scanned, wide) << text;
        EXPECT_TRUE(extra);
    }
    // 32 bits and fewer take the short way, which counts digits instead of checking each.
    for (const Narrow& narrow :
         {Narrow{N::min(), M::max()}, Narrow{N::max(), 0}, Narrow{-1'000'000'000, 1'000'000'000}}) {
        // One billion is the smallest number with ten digits and the 32-bit limits have ten as
        // well, so both ends of the longest permitted length are covered.
        const std::string text = WriteRecordIndented(narrow, kExtra, false);
        Narrow scanned{1, 1};
        bool extra = true;
        ASSERT_TRUE(ScanRecordIndented(text, kDepth, scanned, kExtra, extra)) << text;
        EXPECT_EQ(scanned, narrow) << text;
        EXPECT_FALSE(extra);
    }
    const std::string narrowText = WriteRecordIndented(Narrow{7, 7}, kExtra, false);
    // 2147483648 and 4294967296 have as many digits as the largest permitted values, so their
    // length alone cannot rule them out. The eleven-digit ones must fall to the count: 10000000000
    // cut to 32 bits would be 1410065408, an ordinary looking value.
    for (const auto& [from, to] : {std::pair{"\"signed32\": 7", "\"signed32\": 2147483648"},
                                   std::pair{"\"signed32\": 7", "\"signed32\": -2147483649"},
                                   std::pair{"\"signed32\": 7", "\"signed32\": 00000000007"},
                                   std::pair{"\"unsigned32\": 7", "\"unsigned32\": 4294967296"},
                                   std::pair{"\"unsigned32\": 7", "\"unsigned32\": 10000000000"},
                                   std::pair{"\"unsigned32\": 7", "\"unsigned32\": -7"}}) {
        std::string changed = narrowText;
        // The opening quote in the searched text keeps "signed32" from matching the tail of
        // "unsigned32".
        changed.replace(changed.find(from), std::string_view(from).size(), to);
        Narrow scanned;
        bool extra = false;
        EXPECT_FALSE(ScanRecordIndented(changed, kDepth, scanned, kExtra, extra)) << changed;
    }
    Wide scanned;
    bool extra = false;
    // The other two members are 0, so "-128" occurs once and the replacement below can hit nothing
    // else.
    const std::string tooSmall = WriteRecordIndented(Wide{0, 0, -128}, kExtra, true);
    std::string changed = tooSmall;
    // One below the int8 minimum. Cut to eight bits it would become 127, so the range has to be
    // checked before the value is narrowed.
    changed.replace(changed.find("-128"), 4, "-129");
    EXPECT_FALSE(ScanRecordIndented(changed, kDepth, scanned, kExtra, extra)) << changed;
}

}  // namespace
}  // namespace hexisle
