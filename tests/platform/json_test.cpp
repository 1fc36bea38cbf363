// JSON for save records: indented order-keeping output, the nesting limit, tolerant reading.
#include "platform/json/json.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hexisle {
namespace {

// Checks that records are written in a fixed layout and that reading refuses bad text with a
// reason but puts up with odd members. The parser tests give ParseLimited text that is nested too
// deeply, cut short or holds numbers too large, and look at both the result and the error. The
// member tests pass parsed JSON through ReadRecord, which starts from a Record's defaults, so a
// member that was left alone still equals that of a fresh Record.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonTest, WritesMembersInOrderOnePerLineWithFourSpaces) {
    Json record;
    // Added before alpha, so output sorted by key would fail the comparison.
    record["zeta"] = 1;
    record["alpha"] = Json::array({1, 2});
    record["nested"]["flag"] = false;
    record["NeedSave"] = false;
    EXPECT_EQ(WriteIndented(record),
              "{\n"
              "    \"zeta\": 1,\n"
              "    \"alpha\": [\n"
              "        1,\n"
              "        2\n"
              "    ],\n"
              "    \"nested\": {\n"
              "        \"flag\": false\n"
              "    },\n"
              "    \"NeedSave\": false\n"
              "}");
    const std::optional<Json> back = ParseLimited(WriteIndented(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
}

TEST(JsonTest, NestingLimit) {
    std::string error;
    // The limit is inclusive: 64 levels pass and 65 do not.
    EXPECT_TRUE(ParseLimited(Nested(64), 64, &error)) << error;
    EXPECT_FALSE(ParseLimited(Nested(65), 64, &error));
    EXPECT_NE(error.find("deeper than 64"), std::string::npos) << error;

    // Deep enough to overflow the stack of any recursive step, and unbalanced on top.
    EXPECT_FALSE(ParseLimited(std::string(100000, '['), 64, &error));
    EXPECT_FALSE(ParseLimited(Nested(100000), 64, &error));

    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string quoted =
        "[\"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"]";
    // With a limit of 2, the 200 brackets in the string would be refused if they counted. The
    // escaped quote reads back as one character, so the size is 100 + 1 + 100 = 201.
    const std::optional<Json> parsed = ParseLimited(quoted, 2, &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ((*parsed)[0].get<std::string>().size(), 201u);
}

TEST(JsonTest, MalformedTextIsRefusedWithAReason) {
    for (const char* text : {"", "{", "{\"a\": }", "[1, 2", "{\"a\": 1} trailing", "\"open"}) {
        // Fresh for each text, so a reason left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ParseLimited(text, 64, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_FALSE(ParseLimited("{")) << "the error text is optional";
}

// The library reports these as out of range, not as a parse error; they must not escape.
TEST(JsonTest, NumbersBeyondADoubleAreRefusedLikeMalformedText) {
    // The largest double is about 1.8e308. The limit holds for both signs, and inside arrays and
    // objects too.
    for (const char* text : {"1e400", "-1e999", "{\"a\": [1, 1e400]}", "{\"x\": -1e999}"}) {
        std::string error;
        EXPECT_FALSE(ParseLimited(text, 64, &error)) << text;
        EXPECT_NE(error.find("number overflow"), std::string::npos) << text << " gave: " << error;
    }
}

enum class Level { None = 0, First = 1, Second = 2 };

// No default is zero, false or empty, so a member that was reset instead of left alone shows up.
struct Record {
    int count = 7;
    float speed = 1.5f;
    bool open = true;
    std::string name = "start";
    Level level = Level::First;
    std::vector<int> ids{9};
};

// The reads do not depend on each other: a member that cannot be read does not keep the later ones
// from being set.
Record ReadRecord(const Json& json) {
    Record r;
    ReadMember(json, "count", r.count);
    ReadMember(json, "speed", r.speed);
    ReadMember(json, "open", r.open);
    ReadMember(json, "name", r.name);
    ReadMember(json, "level", r.level);
    ReadMember(json, "ids", r.ids);
    return r;
}

TEST(JsonTest, ReadMemberSetsPresentMembersOfTheRightType) {
    // The level arrives as the enum's number, 2 for Second, and the extra member is passed over
    // because nothing asks for it.
    const Json json = Json::parse(
        R"({"count": -3, "speed": 2, "open": false, "name": "x", "level": 2, "ids": [1, 2],
            "extra": {"ignored": true}})");
    const Record r = ReadRecord(json);
    EXPECT_EQ(r.count, -3);
    EXPECT_FLOAT_EQ(r.speed, 2.0f) << "an integer is a fine float";
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.name, "x");
    EXPECT_EQ(r.level, Level::Second);
    EXPECT_EQ(r.ids, (std::vector<int>{1, 2}));
}

TEST(JsonTest, ReadMemberLeavesDefaultsForAbsentNullAndWrongTypes) {
    // Near misses are not converted: 2.5 is not cut to 2, 1 is not true, and 3000000000 is beyond
    // a 32-bit int. A list with one bad element leaves ids at {9}, not half filled, and text whose
    // top level is no object changes nothing.
    const char* cases[] = {
        R"({})",
        R"({"count": null, "speed": null, "open": null, "name": null, "level": null, "ids": null})",
        R"({"count": 2.5, "speed": "fast", "open": 1, "name": 5, "level": "Second", "ids": {}})",
        R"({"count": 3000000000, "ids": [1, "two"]})",
        R"({"count": true, "ids": 4})",
        R"([1, 2, 3])",
        R"("not an object")",
    };
    const Record defaults;
    for (const char* text : cases) {
        const Record r = ReadRecord(Json::parse(text));
        EXPECT_EQ(r.count, defaults.count) << text;
        EXPECT_EQ(r.speed, defaults.speed) << text;
        EXPECT_EQ(r.open, defaults.open) << text;
        EXPECT_EQ(r.name, defaults.name) << text;
        EXPECT_EQ(r.level, defaults.level) << text;
        EXPECT_EQ(r.ids, defaults.ids) << text;
    }
}

}  // namespace
}  // namespace hexisle
