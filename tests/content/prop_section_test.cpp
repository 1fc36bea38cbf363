// The island file's placed decorations and map description: read, written back, and each kind of
// mistake refused with the JSON path and the problem.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "content/island_writer.hpp"
#include "content/kit_island.hpp"

namespace hexisle {
namespace {

const std::string kSource = "props.json";

// Starts from the kit island's complete document, so each refusal below can be traced to the one
// edit made to these two sections.
Json PropDocument() {
    Json document = IslandToJson(content_test::KitIsland());
    // "ind" counts from zero into propRef: 1 picks "Bush", and 2 is already out of range. The
    // angle is two steps of 60 degrees.
    document["props"] = {{"propRef", {"Rocks", "Bush"}},
                         {"placed", {{{"ind", 1}, {"at", {0, 0}}, {"angle", 120}}}}};
    document["saveMap"] = {
        {"hexDatas", {{{"coord", {0, 0}}, {"type", "State_Farm"}, {"haveProps", true}}}}};
    return document;
}

TEST(PropSection, ReadsPlacedDecorationsAndWritesThemBack) {
    const IslandData island = ParseIsland(PropDocument(), kSource);
    EXPECT_EQ(island.propRef, (std::vector<std::string>{"Rocks", "Bush"}));
    ASSERT_EQ(island.props.size(), 1u);
    EXPECT_EQ(island.props[0], (PlacedPropData{1, 0, 0, 120.f}));
    // Compares the whole island and not just the props, so a field the writer drops or changes
    // anywhere shows up here.
    EXPECT_EQ(ParseIsland(IslandToJson(island), kSource), island);
}

struct BadProps {
    std::string mistake;
    std::function<void(Json&)> make;
    std::string path;
    std::string problem;  // a part of the message
};

TEST(PropSection, RefusesEachMistakeWithItsPath) {
    // A wrong value is reported at its own path. A missing key has no place in the document, so
    // the erased "coord" is reported at the object that lacks it.
    const BadProps cases[] = {
        {"unknown decoration", [](Json& d) { d["props"]["propRef"][0] = "Castle"; },
         "/props/propRef/0", "unknown decoration \"Castle\""},
        {"ind beyond propRef", [](Json& d) { d["props"]["placed"][0]["ind"] = 2; },
         "/props/placed/0/ind", "no decoration 2"},
        {"no hex there",
         [](Json& d) {
             d["props"]["placed"][0]["at"] = {40, 40};
         },
         "/props/placed/0/at", "no hex at (40, 40)"},
        {"a turn off the sixty-degree steps",
         [](Json& d) { d["props"]["placed"][0]["angle"] = 45; }, "/props/placed/0/angle",
         "steps of 60 degrees"},
        {"unknown key", [](Json& d) { d["props"]["placed"][0]["size"] = 2; },
         "/props/placed/0/size", "unknown key"},
        {"map hex without coordinates", [](Json& d) { d["saveMap"]["hexDatas"][0].erase("coord"); },
         "/saveMap/hexDatas/0", "coord"},
        {"map hex of an unknown kind",
         [](Json& d) { d["saveMap"]["hexDatas"][0]["type"] = "State_Moon"; },
         "/saveMap/hexDatas/0/type", "State_Moon"},
    };
    for (const BadProps& bad : cases) {
        SCOPED_TRACE(bad.mistake);
        // A fresh document for each case keeps one mistake from hiding the next.
        Json document = PropDocument();
        bad.make(document);
        try {
            static_cast<void>(ParseIsland(document, kSource));
            // Reached only when parsing returns without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const IslandFileError& error) {
            // The path must match exactly, while the message only has to contain the expected
            // part.
            EXPECT_EQ(error.jsonPath(), bad.path);
            EXPECT_NE(error.problem().find(bad.problem), std::string::npos) << error.problem();
        }
    }
}

}  // namespace
}  // namespace hexisle
