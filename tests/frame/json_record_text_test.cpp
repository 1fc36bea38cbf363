// Record text written from the member list matches the indented dump of the record's tree byte
// for byte, for every kind of member a record can hold.
#include "frame/json_record_text.hpp"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hexisle {
namespace {

// Stored in an unsigned byte, so the text must show a number and not a character.
enum class Phase : std::uint8_t { Closed = 1, Open = 3 };
// A negative enumerator with a signed underlying type: converting it through an unsigned type
// would lose the -2.
enum class Offset : std::int32_t { Below = -2 };

struct Cell {
    std::int32_t q = 0;
    std::int32_t r = 0;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"q", &Cell::q}, JsonField{"r", &Cell::r}};
    }
};

// Written alone, with an extra member, as a member and as a list item, because an object with
// nothing inside is a special case for line breaks and commas.
struct Nothing {
    static constexpr auto JsonMembers() { return std::tuple{}; }
};

// A member with its own serializer, nested two levels, so its dump has to be re-indented.
struct Painted {
    std::string colour = "red";
};
// The JSON library finds this by argument-dependent lookup, so it has to stay in the namespace of
// Painted. The type has no member list, so the record writer cannot walk it and must go through
// this function.
void to_json(Json& out, const Painted& painted) {
    out = Json::object();
    // Indexing a missing key creates it, so this line also creates the inner "paint" object that
    // the next one adds to.
    out["paint"]["colour"] = painted.colour;
    out["paint"]["coats"] = Json::array({1, 2});
}

// The defaults are the test data: a default-built record already holds a value for each kind of
// member.
struct Everything {
    std::int32_t id = -7;
    std::int64_t big = std::numeric_limits<std::int64_t>::min();
    std::uint32_t count = std::numeric_limits<std::uint32_t>::max();
    bool flag = true;
    // 0.1 has no exact binary form. Widened to double this float reads 0.10000000149011612, so the
    // digits depend on the width used for printing, and both writers must use the same one.
    float ratio = 0.1f;
    double exact = 1e300;
    // JSON has no number for NaN, so both writers must put the same substitute in its place.
    float broken = std::numeric_limits<float>::quiet_NaN();
    Phase phase = Phase::Open;
    Offset offset = Offset::Below;
    std::string name = "Farm 1";
    // A quote, a backslash, two control characters with short escapes and one, 0x01, that needs
    // the numeric form.
    std::string quoted = "say \"hi\"\\\n\t\x01";
    // 0xff cannot occur in UTF-8. Both writers still have to return text, and to treat the byte
    // alike.
    std::string notUtf8 = "bad \xff byte";
    // C3 A9 is one valid two-byte character, so bytes above 0x7f must not all be handled like the
    // 0xff above.
    std::string accented = "caf\xc3\xa9";
    std::optional<Cell> none;
    std::optional<Cell> cell = Cell{3, -4};
    std::vector<Cell> cells{{1, 2}, {3, 4}};
    std::vector<Cell> noCells;
    // An empty list between two filled ones, so the short form for empty lists is followed by a
    // comma and another item.
    std::vector<std::vector<std::int32_t>> grid{{1, 2}, {}, {3}};
    std::optional<std::vector<std::string>> tags = std::vector<std::string>{"a", "b"};
    // The items of this vector are proxy objects and not real bools, so code that deduces the item
    // type meets a different type here.
    std::vector<bool> bits{true, false};
    // The map iterates in key order, so gold comes before wood although it is listed second.
    std::map<std::string, std::int32_t> prices{{"wood", 3}, {"gold", 9}};
    Nothing empty;
    std::vector<Nothing> empties{{}, {}};
    Painted painted;
    // The same type one level deeper than the member above, so the indent added to its dump cannot
    // be a fixed amount.
    std::vector<Painted> paintedList{{"blue"}};

    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"id", &Everything::id},
                          JsonField{"big", &Everything::big},
                          JsonField{"count", &Everything::count},
                          JsonField{"flag", &Everything::flag},
                          JsonField{"ratio", &Everything::ratio},
                          JsonField{"exact", &Everything::exact},
                          JsonField{"broken", &Everything::broken},
                          JsonField{"phase", &Everything::phase},
                          JsonField{"offset", &Everything::offset},
                          JsonField{"name", &Everything::name},
                          JsonField{"quoted", &Everything::quoted},
                          JsonField{"notUtf8", &Everything::notUtf8},
                          JsonField{"accented", &Everything::accented},
                          JsonField{"none", &Everything::none},
                          JsonField{"cell", &Everything::cell},
                          JsonField{"cells", &Everything::cells},
                          JsonField{"noCells", &Everything::noCells},
                          JsonField{"grid", &Everything::grid},
                          JsonField{"tags", &Everything::tags},
                          JsonField{"bits", &Everything::bits},
                          JsonField{"prices", &Everything::prices},
                          JsonField{"empty", &Everything::empty},
                          JsonField{"empties", &Everything::empties},
                          JsonField{"painted", &Everything::painted},
                          JsonField{"paintedList", &Everything::paintedList}};
    }
};

// The tree keeps a repeated member once, in its first place, with its last value.
struct Repeated {
    std::int32_t first = 1;
    std::int32_t second = 2;
    static constexpr auto JsonMembers() {
        // The name x appears twice, first for the value 1 and then for 2. The expected text has x
        // with 2, then y with 2; writing the list straight through would give three members.
        return std::tuple{JsonField{"x", &Repeated::first}, JsonField{"y", &Repeated::second},
                          JsonField{"x", &Repeated::second}};
    }
};

// Puts the repeated name inside list items, so the rule is tested below the top level too.
struct HoldsRepeated {
    std::vector<Repeated> items{{}, {}};
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"items", &HoldsRepeated::items}};
    }
};

// Builds the expected text the slow way: members into a tree, then the tree into indented text.
template <JsonRecord T>
std::string TreeText(const T& record) {
    // A default Json is null, so without this a record that has no members would not come out as
    // an object.
    Json tree = Json::object();
    WriteMembers(tree, record);
    return WriteIndented(tree);
}

template <JsonRecord T>
std::string TreeText(const T& record, const std::string& extraName) {
    Json tree = Json::object();
    WriteMembers(tree, record);
    // Assigning by name replaces a member that exists and adds one that does not. The value is
    // fixed, so callers must pass false to the writer for the texts to match.
    tree[extraName] = false;
    return WriteIndented(tree);
}

TEST(JsonRecordText, EveryKindOfMemberIsWrittenAsTheTreeDumpWritesIt) {
    EXPECT_EQ(WriteRecordIndented(Everything{}), TreeText(Everything{}));
    EXPECT_EQ(WriteRecordIndented(Nothing{}), TreeText(Nothing{}));
    EXPECT_EQ(WriteRecordIndented(Repeated{}), TreeText(Repeated{}));
    EXPECT_EQ(WriteRecordIndented(HoldsRepeated{}), TreeText(HoldsRepeated{}));
}

TEST(JsonRecordText, AnExtraMemberFollowsTheRecordsOwnOrTakesTheRepeatedPlace) {
    EXPECT_EQ(WriteRecordIndented(Everything{}, "NeedSave", false),
              TreeText(Everything{}, "NeedSave"));
    EXPECT_EQ(WriteRecordIndented(Nothing{}, "NeedSave", false), TreeText(Nothing{}, "NeedSave"));
    // Cell already has a q, so the extra value takes its place: q becomes false and r follows with
    // 0.
    EXPECT_EQ(WriteRecordIndented(Cell{}, "q", false), TreeText(Cell{}, "q"));
}

// A save of many entries, as the hex record holds them: ids of every width and sign, every
// state, coordinates present or null.
struct Entry {
    std::int32_t id = 0;
    std::optional<Cell> coord;
    Phase phase = Phase::Closed;
    std::int32_t costPurchase = 0;
    std::uint8_t level = 0;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"id", &Entry::id}, JsonField{"coord", &Entry::coord},
                          JsonField{"phase", &Entry::phase},
                          JsonField{"costPurchase", &Entry::costPurchase},
                          JsonField{"level", &Entry::level}};
    }
};

struct Entries {
    std::vector<Entry> entries;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"entries", &Entries::entries}};
    }
};

Entries VariedEntries() {
    constexpr std::int32_t kIds[] = {0,
                                     7,
                                     -1,
                                     42,
                                     1'000'000,
                                     std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max(),
                                     99};
    Entries record;
    // Eight base ids and short cycles give a varied but repeatable list. At i = 13 the base is the
    // int32 minimum and the flipped bits are 3, giving -2147483645; at i = 14 the maximum and 4
    // give 2147483643.
    for (int i = 0; i < 400; ++i) {
        Entry entry;
        // Bits flipped rather than added: the extremes stay in range.
        entry.id = kIds[i % std::size(kIds)] ^ (i % 3 == 0 ? 0 : i % 5);
        // True for i = 1, 5, 9 and so on, so 100 of the 400 entries have a coordinate and the rest
        // are written with null.
        if (i % 4 == 1)
            entry.coord = Cell{i, -i};
        entry.phase = i % 2 == 0 ? Phase::Closed : Phase::Open;
        // Runs from -5000 to 9763, so both the sign and the number of digits change along the
        // list.
        entry.costPurchase = i * 37 - 5000;
        // Wraps at 256, so entry 256 has level 0 again and the last one has 143.
        entry.level = static_cast<std::uint8_t>(i);
        record.entries.push_back(entry);
    }
    return record;
}

TEST(JsonRecordText, AManyEntrySaveIsTheLibrarysDumpWhateverRoomIsMadeFirst) {
    const Entries record = VariedEntries();
    Json tree = Json::object();
    WriteMembers(tree, record);
    tree["NeedSave"] = false;
    // Taken from the library directly, so this comparison does not depend on the WriteIndented
    // helper used by the other tests.
    const std::string dumped = tree.dump(4);
    // No room, too little, exact and far too much: growing mid-way must not change a byte.
    for (const std::size_t expected :
         {std::size_t{0}, std::size_t{100}, dumped.size(), dumped.size() * 3}) {
        // Names the size in a failure, since the checks in the loop are otherwise alike.
        SCOPED_TRACE(expected);
        EXPECT_EQ(WriteRecordIndented(record, "NeedSave", false, expected), dumped);
        // Old text to write over, shorter and longer than the new: none of it may show.
        for (const std::size_t stale : {std::size_t{10}, dumped.size() + 500})
            EXPECT_EQ(
                WriteRecordIndented(record, "NeedSave", false, expected, std::string(stale, '#')),
                dumped);
    }
    // Spelled out in full, which also fixes the empty list on one line and the absence of a
    // newline at the end.
    EXPECT_EQ(WriteRecordIndented(Entries{}, "NeedSave", true),
              "{\n    \"entries\": [],\n    \"NeedSave\": true\n}");
    // A rewrite of a list of like items fits the room made from the last length: growing past
    // it would have copied the text into a block at least twice as large.
    Entries alike;
    // Entry 1 has id 6, the coordinate 1, -1 and the open phase, so the repeated item has no null
    // in it.
    alike.entries.assign(400, record.entries[1]);
    const std::string first = WriteRecordIndented(alike, "NeedSave", false);
    // Looks at the capacity because the text is the same whether or not the buffer had to grow.
    EXPECT_LT(WriteRecordIndented(alike, "NeedSave", false, first.size()).capacity(),
              first.size() * 2);
}

TEST(JsonRecordText, DeepNestingKeepsIndentingPastTheSpacesAtHand) {
    // Six lists around a single number. With the four lists in each of the two outer records and
    // the three record objects, the number sits inside 17 containers and is indented by 68 spaces.
    std::vector<std::vector<std::vector<std::vector<std::vector<std::vector<std::int32_t>>>>>> deep{
        {{{{{1}}}}}};
    struct Deep {
        // Follows the variable's type, so the nesting is spelled out in one place.
        decltype(deep) levels;
        static constexpr auto JsonMembers() {
            return std::tuple{JsonField{"levels", &Deep::levels}};
        }
    };
    struct Deeper {
        std::vector<std::vector<std::vector<std::vector<Deep>>>> levels;
        static constexpr auto JsonMembers() {
            return std::tuple{JsonField{"levels", &Deeper::levels}};
        }
    };
    struct Deepest {
        std::vector<std::vector<std::vector<std::vector<Deeper>>>> levels;
        static constexpr auto JsonMembers() {
            return std::tuple{JsonField{"levels", &Deepest::levels}};
        }
    };
    const Deepest record{{{{{Deeper{{{{{Deep{deep}}}}}}}}}}};
    EXPECT_EQ(WriteRecordIndented(record), TreeText(record));
}

}  // namespace
}  // namespace hexisle
