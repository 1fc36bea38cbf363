// The editor's tools through its scriptable requests: each change, its undo and redo, the
// loader's messages for a broken edit, and the shipped island's byte-identical round trip.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "editor/edit_control.hpp"
#include "editor/edit_error.hpp"
#include "editor/edited_island.hpp"

namespace hexisle {
namespace {

// Drives the island editor through JSON request lines and checks both the replies and the document
// behind them. An EditRig copies the shipped island into an emptied folder, opens the copy and
// puts an EditControl over it, and Ask sends one line and parses the answer. In a reply, "ok"
// tells whether the request was carried out and "valid" whether the island still passes the
// loader's checks, so an edit can be ok and leave the island invalid. Many expectations name
// hexes, regions and tracks of the shipped island, so changing that content can break them.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Files the tests write stay under the build tree, one folder per test.
std::filesystem::path TestFolder() {
    // GoogleTest returns null here when no test is running, so this must be called from inside a
    // test body.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::current_path() / "editor_test_files" /
        (std::string(test->test_suite_name()) + "." + test->name());
    // Leftovers of earlier runs go first. A second call in the same test empties the same folder,
    // so two rigs must not be alive at once.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The shipped island, copied so saves over "its file" touch only the copy.
struct EditRig {
    // Members are initialised in the order they are declared, and each of these builds on the one
    // before it. Reordering them would use a path or an island that does not exist yet.
    std::filesystem::path folder = TestFolder();
    std::filesystem::path file = folder / "island.json";
    // The comma operator finishes the copy before Open reads the file. copy_file fails if the
    // target exists, which the freshly emptied folder rules out.
    EditedIsland island =
        (std::filesystem::copy_file(DefaultIslandPath(), file), EditedIsland::Open(file));
    EditControl control{island, nullptr};

    // Parsing throws on anything but JSON, so every request sent this way also checks that its
    // answer is well formed, even when the request itself is not.
    Json Ask(const std::string& line) { return Json::parse(control.Handle(line)); }
};

TEST(EditorFile, TheShippedIslandSavesByteForByte) {
    EditRig rig;
    ASSERT_TRUE(rig.island.valid()) << rig.island.problems().front().problem;
    // With no "file" in the request, the save goes back to the file the island was opened from.
    const Json saved = rig.Ask(R"({"cmd":"save"})");
    ASSERT_TRUE(saved["ok"]) << saved.dump();
    EXPECT_EQ(ReadText(rig.file), ReadText(DefaultIslandPath()));
}

TEST(EditorFile, ASmallChangeGivesASmallDiff) {
    EditRig rig;
    const std::string before = rig.island.Text();
    ASSERT_TRUE(rig.Ask(R"({"cmd":"set_hex","at":[0,1],"set":{"costPurchase":15}})")["valid"]);
    const std::string after = rig.island.Text();
    ASSERT_EQ(before.size(), after.size());  // "14" became "15" and nothing moved
    // The first differing character must be the last digit of the price. The key, its quotes, the
    // colon and the space take 16 characters, so the 1 of "14" is at offset 16 and the 4 at 17.
    // The search starts from the first "r" of 1 so that it finds this hex's price and not an
    // earlier one.
    EXPECT_EQ(
        std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin(),
        static_cast<long>(before.find("\"costPurchase\": 14}", before.find("\"r\": 1,"))) + 17);
}

TEST(EditorFile, RefusesToOpenWhatItCouldNotSaveFaithfully) {
    const std::filesystem::path folder = TestFolder();
    const std::pair<const char*, const char*> files[] = {
        {"not JSON", "{\"hexes\": ["},
        {"a key given twice", "{\"cellSize\": 1.0, \"cellSize\": 2.0}"},
    };
    for (const auto& [mistake, text] : files) {
        SCOPED_TRACE(mistake);
        const std::filesystem::path file = folder / "island.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Open reads it.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_THROW(static_cast<void>(EditedIsland::Open(file)), EditError);
    }
    // An island the checks refuse still opens, with its problem listed.
    std::ofstream(folder / "island.json", std::ios::trunc) << "{\"regions\": []}";
    const EditedIsland open = EditedIsland::Open(folder / "island.json");
    ASSERT_EQ(open.problems().size(), 1u);
    // The document is open for editing, but no loaded island stands behind it while a problem
    // remains. Code that uses island() has to check it first.
    EXPECT_FALSE(open.island());
}

struct ToolCase {
    // Used for the failure trace and also as the label the reply must give for the undo step, so
    // it has to match the editor's wording exactly.
    const char* name;
    const char* request;
    std::function<bool(const Json& document)> changed;  // true once the change shows
};

bool HasHex(const Json& document, int q, int r) {
    for (const Json& hex : document["hexes"])
        if (hex["q"] == q && hex["r"] == r)
            return true;
    return false;
}

// The result refers into `document`, which must outlive it. A missing hex throws, so the test
// fails there and does not go on with a wrong element.
const Json& Hex(const Json& document, int q, int r) {
    for (const Json& hex : document["hexes"])
        if (hex["q"] == q && hex["r"] == r)
            return hex;
    throw std::out_of_range("no hex");
}

// Elements without a name count as having an empty one. The pointer leads into `list` and is null
// when nothing matches.
const Json* Named(const Json& list, const std::string& name) {
    for (const Json& element : list)
        if (element.value("name", std::string()) == name)
            return &element;
    return nullptr;
}

TEST(EditorTools, EachToolChangesTheIslandAndUndoAndRedoTakeItBackAndAgain) {
    // Each request must succeed on the untouched shipped island, since every case starts from a
    // new copy. For the new island, radius 2 means a centre and rings of 6 and 12, which makes 19
    // hexes.
    const ToolCase cases[] = {
        {"add hex", R"({"cmd":"add_hex","at":[9,9]})",
         [](const Json& d) { return HasHex(d, 9, 9); }},
        {"remove hex", R"({"cmd":"remove_hex","at":[0,6]})",
         [](const Json& d) { return !HasHex(d, 0, 6); }},
        {"set hex",
         R"({"cmd":"set_hex","at":[0,1],"set":{"hexType":"State_Wood","timePurchase":2}})",
         [](const Json& d) { return Hex(d, 0, 1)["hexType"] == "State_Wood"; }},
        {"add region", R"({"cmd":"add_region","name":"Bay","set":{"title":"The Bay"}})",
         [](const Json& d) { return Named(d["regions"], "Bay") != nullptr; }},
        {"set region",
         R"({"cmd":"set_region","name":"Fields","set":{"cameraPoint":[1.0,0.0,2.0]}})",
         [](const Json& d) { return (*Named(d["regions"], "Fields"))["cameraPoint"][2] == 2.0; }},
        {"rename region", R"({"cmd":"rename_region","name":"Fields","to":"Acres"})",
         [](const Json& d) {
             // A rename has to reach the region's own entry, the hexes that belong to it and the
             // successor lists of other regions. A reference left behind would name a region that
             // is gone.
             return Named(d["regions"], "Acres") && Hex(d, 0, 2)["region"] == "Acres" &&
                    (*Named(d["regions"], "Meadow"))["successors"][0] == "Acres";
         }},
        {"move region", R"({"cmd":"move_region","name":"Oilfields","index":0})",
         [](const Json& d) { return d["regions"][0]["name"] == "Oilfields"; }},
        {"place kit", R"({"cmd":"place_kit","for":[2,-1],"on":[1,0]})",
         [](const Json& d) {
             return d["kits"][0]["on"] == Json::array({1, 0});
         }},
        {"remove kit", R"({"cmd":"remove_kit","for":[0,-2]})",
         [](const Json& d) { return d["kits"].size() == 4; }},
        {"draw track",
         R"({"cmd":"draw_track","name":"Loop","path":[[2,-1],[2,0],[1,1]],"resType":"Bread"})",
         [](const Json& d) { return Named(d["tracks"], "Loop") != nullptr; }},
        {"remove track", R"({"cmd":"remove_track","name":"FishToSmokehouse"})",
         [](const Json& d) { return !Named(d["tracks"], "FishToSmokehouse"); }},
        {"create prop", R"({"cmd":"create_prop","at":[0,1]})",
         [](const Json& d) { return d.contains("props") && d["props"]["placed"].size() == 1; }},
        {"set propRef", R"({"cmd":"set_prop_ref","propRef":["Rocks","Bush"]})",
         [](const Json& d) { return d["props"]["propRef"].size() == 2; }},
        {"describe map", R"({"cmd":"describe_map"})",
         [](const Json& d) { return d["saveMap"]["hexDatas"].size() == d["hexes"].size(); }},
        {"set island", R"({"cmd":"set_island","set":{"startCoins":99}})",
         [](const Json& d) { return d["startCoins"] == 99; }},
        {"new island", R"({"cmd":"new_island","radius":2})",
         [](const Json& d) { return d["hexes"].size() == 19 && d["regions"].empty(); }},
    };
    for (const ToolCase& tool : cases) {
        SCOPED_TRACE(tool.name);
        EditRig rig;
        // Copies, not references: the document changes under the edits, and a reference would be
        // compared with itself.
        const Json before = rig.island.document();
        const Json answer = rig.Ask(tool.request);
        ASSERT_TRUE(answer["ok"]) << answer.dump();
        EXPECT_TRUE(tool.changed(rig.island.document()));
        EXPECT_EQ(answer["undo"], tool.name);
        const Json changed = rig.island.document();

        ASSERT_TRUE(rig.Ask(R"({"cmd":"undo"})")["ok"]);
        // Comparing whole documents also catches side effects an undo leaves behind, such as an
        // empty section the edit had created.
        EXPECT_EQ(rig.island.document(), before);
        ASSERT_TRUE(rig.Ask(R"({"cmd":"redo"})")["ok"]);
        EXPECT_EQ(rig.island.document(), changed);
    }
}

TEST(EditorTools, RefusedEditsLeaveTheIslandAsItWas) {
    const char* requests[] = {
        R"({"cmd":"add_hex","at":[0,0]})",                             // taken
        R"({"cmd":"set_hex","at":[40,40],"set":{"costPurchase":1}})",  // no hex
        R"({"cmd":"set_hex","at":[0,0],"set":{"colour":"red"}})",      // not a hex member
        R"({"cmd":"add_region","name":"Meadow"})",                     // exists
        R"({"cmd":"rename_region","name":"Meadow","to":"Woods"})",
        R"({"cmd":"remove_region","name":"Woods"})",  // still holds hexes
        R"({"cmd":"move_region","name":"Woods","index":7})",
        R"({"cmd":"remove_kit","for":[5,5]})",
        R"({"cmd":"draw_track","name":"T","path":[[0,0]],"resType":"Bread"})",
        R"({"cmd":"create_prop","at":[30,30]})",
        R"({"cmd":"choose_prop","ind":5})",  // beyond the five decorations
        R"({"cmd":"undo"})",
        R"({"cmd":"play_test"})",  // this rig runs no game
        R"({"cmd":"hex"})",
        R"(not json)",
    };
    // One rig serves all the requests, so any edit that slips through shows in the final
    // comparison. It would also give the "undo" request something to take back, and that request
    // would no longer be refused.
    EditRig rig;
    const Json before = rig.island.document();
    for (const char* request : requests) {
        const Json answer = rig.Ask(request);
        EXPECT_FALSE(answer["ok"]) << request;
        EXPECT_TRUE(answer["error"].is_string()) << request;
    }
    EXPECT_EQ(rig.island.document(), before);
    // A refused request must not leave a step in the history either, or the user's next undo would
    // appear to do nothing.
    EXPECT_FALSE(rig.island.history().canUndo());
}

TEST(EditorValidation, ABrokenEditIsListedAndKeepsItsFileFromBeingOverwritten) {
    EditRig rig;
    const Json answer = rig.Ask(R"({"cmd":"set_hex","at":[0,1],"set":{"upgrades":"Nowhere"}})");
    // The edit is applied although it breaks the island. Problems are reported and not prevented,
    // so an author can pass through an invalid state on the way to a valid one.
    ASSERT_TRUE(answer["ok"]);
    EXPECT_FALSE(answer["valid"]);
    ASSERT_EQ(answer["problems"].size(), 1u);
    // The path counts hexes from zero in file order, so the hex at [0,1] is the sixth entry.
    EXPECT_EQ(answer["problems"][0]["path"], "/hexes/5/upgrades");
    EXPECT_NE(answer["problems"][0]["problem"].get<std::string>().find("Nowhere"),
              std::string::npos);

    const std::string shipped = ReadText(rig.file);
    const Json over = rig.Ask(R"({"cmd":"save"})");
    EXPECT_FALSE(over["ok"]);
    EXPECT_EQ(ReadText(rig.file), shipped);

    const std::filesystem::path other = rig.folder / "broken.json";
    // Building the request as Json escapes the path properly. Saving a broken island is allowed
    // when another file is named, and the reply still lists what is wrong.
    const Json elsewhere = rig.Ask(Json({{"cmd", "save"}, {"file", other.string()}}).dump());
    ASSERT_TRUE(elsewhere["ok"]);
    EXPECT_EQ(elsewhere["problems"].size(), 1u);
    // The problem is written out as it stands, so the game's loader refuses this file.
    EXPECT_THROW(static_cast<void>(LoadIslandFile(other)), IslandFileError);

    EXPECT_TRUE(rig.Ask(R"({"cmd":"undo"})")["valid"]);
}

TEST(EditorValidation, EveryFaultyHexAndSectionIsListedNotOnlyTheFirst) {
    EditRig rig;
    // The edits are made in a different order from the one the problems are listed in, so the
    // expectation below cannot pass by following the order of editing. Each must be accepted while
    // earlier problems are still open.
    for (const char* edit : {R"({"cmd":"set_hex","at":[0,1],"set":{"upgrades":"Nowhere"}})",
                             R"({"cmd":"set_hex","at":[1,0],"set":{"costPurchase":-1}})",
                             R"({"cmd":"set_island","set":{"startCoins":-5}})"})
        ASSERT_TRUE(rig.Ask(edit)["ok"]) << edit;
    const auto paths = [&rig] {
        const Json state = rig.Ask(R"({"cmd":"state"})");
        std::vector<std::string> listed;
        for (const Json& problem : state["problems"])
            listed.push_back(problem["path"].get<std::string>());
        return listed;
    };
    // In the loader's order, so the first is the one it refuses the file for.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/startCoins", "/hexes/4/costPurchase",
                                                 "/hexes/5/upgrades"}));

    // This takes back the last edit, the one to startCoins, and leaves the two hex problems.
    ASSERT_TRUE(rig.Ask(R"({"cmd":"undo"})")["ok"]);
    EXPECT_EQ(paths().size(), 2u);
}

TEST(EditorProps, TheToolTurnsInSixtyDegreeStepsAndPlacesWhatItHolds) {
    EditRig rig;
    ASSERT_TRUE(rig.Ask(R"({"cmd":"choose_prop","ind":2})")["ok"]);
    // From 0 the angle goes 60, 120, 60, 0 and then below zero, where it wraps to 300. A left turn
    // therefore adds 60 degrees and a right turn takes 60 away.
    for (const char* turn : {"turn_prop_left", "turn_prop_left", "turn_prop_right",
                             "turn_prop_right", "turn_prop_right"})
        ASSERT_TRUE(rig.Ask(Json({{"cmd", turn}}).dump())["ok"]);
    EXPECT_EQ(rig.Ask(R"({"cmd":"state"})")["propTempAngle"], 300);
    ASSERT_TRUE(rig.Ask(R"({"cmd":"create_prop","at":[0,0]})")["valid"]);
    ASSERT_TRUE(rig.Ask(R"({"cmd":"create_prop","at":[1,0]})")["valid"]);
    // The placed record takes the index and angle the tool holds at that moment. The second
    // placement needs no new choice, because the tool keeps its prop.
    EXPECT_EQ(rig.island.document()["props"]["placed"][0],
              Json({{"ind", 2}, {"at", {0, 0}}, {"angle", 300}}));
    EXPECT_EQ(rig.island.island()->props.size(), 2u);
    EXPECT_EQ(rig.island.island()->propRef[2], "Rocks");

    ASSERT_TRUE(rig.Ask(R"({"cmd":"clear_props"})")["valid"]);
    EXPECT_TRUE(rig.island.island()->props.empty());
    EXPECT_FALSE(rig.island.island()->propRef.empty());  // still placed by hand: none scattered

    // A removed hex takes its decorations along, so the island stays valid.
    ASSERT_TRUE(rig.Ask(R"({"cmd":"create_prop","at":[0,6]})")["valid"]);
    EXPECT_TRUE(rig.Ask(R"({"cmd":"remove_hex","at":[0,6]})")["valid"]);
}

}  // namespace
}  // namespace hexisle
