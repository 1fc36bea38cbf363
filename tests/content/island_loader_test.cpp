// The island file: a small valid document read into IslandData, one refused document per kind of
// mistake with the path and problem it names, file-level failures and the default path.
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

// ParseIsland opens no file here. It takes this as the name of the source, which the island and
// every refusal must then carry.
constexpr std::string_view kSource = "test.json";

// Home (open): a bought start hex and a farm for sale next to it; Far, opened by Home: one plain
// wood hex; and an inert rock outside every region.
Json SmallIsland() {
    // The tests address these parts by index: hexes 0 to 3 are the start hex, the farm, the wood
    // and the rock. New entries can go at the end, but reordering would point the mistakes below
    // at the wrong part. Keys are left out on purpose so that their defaults can be checked.
    return Json::parse(R"({
        "regions": [
            {"name": "Home", "opened": true, "successors": ["Far"]},
            {"name": "Far", "cameraPoint": [4, 0, 1]}
        ],
        "hexes": [
            {"q": 0, "r": 0, "region": "Home", "hexType": "State_Farm", "hexState": "Open"},
            {"q": 1, "r": 0, "region": "Home", "hexType": "State_Farm", "buildType": "Generator",
             "upgrades": "Farm", "hexState": "Close", "costPurchase": 10},
            {"q": 2, "r": 0, "region": "Far", "hexType": "State_Wood", "costPurchase": 20},
            {"q": 0, "r": 1, "name": "Rock", "hexState": "Close"}
        ],
        "upgradeTables": [{"name": "Farm", "levels": [{"timeAutoMining": 2}, {"costPurchase": 30}]}],
        "buildings": [{"name": "Wheat Field", "hexType": "State_Farm", "buildType": "Generator",
                       "produces": "Wheat"}],
        "resources": [{"type": "Wheat", "coins": 1}],
        "poolGroups": [{"name": "Pieces", "members": ["Wheat", "FloatingText"]}],
        "worker": {"speed": [5, 6], "MaxCountResInventory": [10, 15]},
        "tracks": []
    })");
}

// Writing through a JSON pointer creates an object key that is not there yet. That is how the
// misspelt price key gets into the document, and also why a typing slip in a pointer adds a key
// instead of failing.
Json& At(Json& document, const std::string& pointer) {
    return document[Json::json_pointer(pointer)];
}

// Erasing a key that is absent does nothing and gives no error. The document then stays valid, and
// the test reports it as accepted.
void Erase(Json& document, const std::string& parent, const std::string& key) {
    At(document, parent).erase(key);
}

// Returns the refusal as a value, so a test can check its file, path and problem separately.
// ADD_FAILURE does not stop the test, so an accepted document goes on with an empty error, which
// then fails the caller's comparisons too. An exception of another type is not caught and fails
// the test by itself.
IslandFileError RefusalOf(const Json& document) {
    try {
        static_cast<void>(ParseIsland(document, std::string(kSource)));
    } catch (const IslandFileError& error) {
        return error;
    }
    ADD_FAILURE() << "the document was accepted";
    return IslandFileError("", "", "");
}

TEST(IslandLoader, ReadsEveryPartWithTheDefaultsOfKeysLeftOut) {
    const IslandData island = ParseIsland(SmallIsland(), std::string(kSource));
    EXPECT_EQ(island.source, kSource);
    ASSERT_EQ(island.regions.size(), 2u);
    EXPECT_TRUE(island.regions[0].opened);
    EXPECT_EQ(island.regions[0].successors, std::vector<std::string>{"Far"});
    EXPECT_FALSE(island.regions[1].opened);
    EXPECT_EQ(island.regions[1].cameraPoint, glm::vec3(4.f, 0.f, 1.f));
    // The document gives no cell size, so the expected centres use the default of 1. Home has
    // hexes at (0, 0) and (1, 0), and half the sum of their centres is the middle.
    EXPECT_EQ(island.regions[0].cameraPoint,
              0.5f * (HexCellCentre(0, 0, 1.f) + HexCellCentre(1, 0, 1.f)))
        << "a region without a camera point is shown at the middle of its hexes";

    ASSERT_EQ(island.hexes.size(), 4u);
    const HexData& farm = island.hexes[1];
    // The farm has no name in the document: q 1 and r 0 give Hex_1_0.
    EXPECT_EQ(farm.name, "Hex_1_0") << "named from its coordinates";
    EXPECT_EQ(farm.hexType, HexType::State_Farm);
    EXPECT_EQ(farm.buildType, BuildType::Generator);
    EXPECT_EQ(farm.hexState, HexState::Close);
    EXPECT_EQ(farm.costPurchase, 10);
    // The site price of 5 and the time of 3 on the next line are defaults, while the purchase
    // price of 10 above comes from the document.
    EXPECT_EQ(farm.costBuildPurchase, 5);
    EXPECT_FLOAT_EQ(farm.timePurchase, 3.f);
    EXPECT_EQ(farm.upgrades, "Farm");
    const HexData& rock = island.hexes[3];
    EXPECT_EQ(rock.name, "Rock");
    EXPECT_TRUE(rock.region.empty());
    // The rock gives no hexType, and for a hex outside every region none is the only kind
    // accepted.
    EXPECT_EQ(rock.hexType, HexType::none);

    ASSERT_EQ(island.upgradeTables.size(), 1u);
    ASSERT_EQ(island.upgradeTables[0].levels.size(), 2u);
    EXPECT_FLOAT_EQ(island.upgradeTables[0].levels[0].timeAutoMining, 2.f);
    EXPECT_EQ(island.upgradeTables[0].levels[1].costPurchase, 30);
    // The second level sets only its price, so its transfer time and box shape come from the
    // defaults and not from the level before it.
    EXPECT_FLOAT_EQ(island.upgradeTables[0].levels[1].timeTransferResource, 1.f);
    EXPECT_EQ(island.upgradeTables[0].levels[1].shape.kind, "box");

    ASSERT_EQ(island.buildings.size(), 1u);
    EXPECT_EQ(island.buildings[0].produces, ResourceType::Wheat);
    EXPECT_EQ(island.buildings[0].site.kind, "cylinder");
    ASSERT_EQ(island.resources.size(), 1u);
    EXPECT_EQ(island.resources[0].name, "Wheat") << "named after its type";
    ASSERT_EQ(island.poolGroups.size(), 1u);
    EXPECT_EQ(island.poolGroups[0].initialCount, 10);
    EXPECT_TRUE(island.poolGroups[0].isLimited);

    EXPECT_EQ(island.worker.speed, (std::vector<float>{5.f, 6.f}));
    EXPECT_EQ(island.worker.MaxCountResInventory, (std::vector<std::int32_t>{10, 15}));
    // The worker section gives no start, so the worker is placed on the hex that is already open.
    EXPECT_EQ(island.worker.start, HexCellCentre(0, 0, 1.f)) << "on the bought start hex";
    EXPECT_FLOAT_EQ(island.followCamera.startDistance, 30.f);
    EXPECT_EQ(island.startCoins, 0);

    // The two reserved sections differ when empty: tracks was written as an empty list and stays
    // one, while offers was left out and reads as null.
    EXPECT_EQ(island.tracks, SmallIsland()["tracks"]) << "reserved sections are kept as written";
    EXPECT_TRUE(island.offers.is_null());
}

// Home is complete from the start; each later region is a single hex opened by the one before,
// so every purchase reveals the next region.
TEST(IslandLoader, AcceptsRegionsThatCompleteOneAfterAnother) {
    Json document = SmallIsland();
    // With the farm open too, Home has nothing left to buy, so Far must count as opened without
    // any purchase in Home.
    At(document, "/hexes/1/hexState") = "Open";
    At(document, "/regions/1/successors") = {"Step2"};
    // The new hexes lie in a row after Far's hex at (2, 0): Step2 gets (3, 0) and Step5 gets (6,
    // 0). Each touches the one before it, so only the order in which regions open is put to the
    // test. The last step gets no successor, as there is no region to name.
    for (int step = 2; step <= 5; ++step) {
        const std::string name = "Step" + std::to_string(step);
        Json region = {{"name", name}};
        if (step < 5)
            region["successors"] = {"Step" + std::to_string(step + 1)};
        document["regions"].push_back(region);
        document["hexes"].push_back(
            {{"q", step + 1}, {"r", 0}, {"region", name}, {"hexType", "State_Wood"}});
    }
    // Home and Far plus the four added steps make six.
    EXPECT_EQ(ParseIsland(document, std::string(kSource)).regions.size(), 6u);
}

// One row of the table of refusals: a single change to the valid document and the refusal it has
// to cause.
struct BadDocument {
    std::string mistake;
    // Receives a fresh copy of the valid document, so a row cannot affect another.
    std::function<void(Json&)> make;
    // Compared in full. It names the place the loader blames, which need not be where the change
    // was made: a level without a time is reported at the hex that uses the table.
    std::string path;
    std::string problem;  // a part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadDocument. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadDocument& bad, std::ostream* out) {
    *out << bad.mistake;
}

// Adds nothing of its own; its name ties the test below to the instantiation that supplies the
// rows.
class RefusedDocument : public ::testing::TestWithParam<BadDocument> {};

// Every row goes through the same steps: copy the valid document, make the mistake, catch the
// refusal and compare. The path must match exactly, while the problem need only contain the
// expected words, so messages can be extended without touching the table.
TEST_P(RefusedDocument, NamesTheFileThePathAndTheProblem) {
    const BadDocument& bad = GetParam();
    Json document = SmallIsland();
    bad.make(document);
    const IslandFileError error = RefusalOf(document);
    EXPECT_EQ(error.file(), kSource);
    EXPECT_EQ(error.jsonPath(), bad.path) << error.what();
    EXPECT_NE(error.problem().find(bad.problem), std::string::npos) << error.what();
    // The full text is file, path and problem joined by colons, so the unknown key row must begin
    // with "test.json: /colour: ".
    EXPECT_EQ(std::string(error.what()),
              std::string(kSource) + ": " + error.jsonPath() + ": " + error.problem());
}

// A row should contain one mistake only. With two, the outcome would depend on which check the
// loader runs first, and the row would no longer prove the check it is named after.
const BadDocument kBadDocuments[] = {
    // Schema: keys and types.
    {"unknown top key", [](Json& d) { d["colour"] = "blue"; }, "/colour", "unknown key"},
    {"misspelt hex key", [](Json& d) { At(d, "/hexes/1/costPurchse") = 3; }, "/hexes/1/costPurchse",
     "unknown key"},
    {"missing hex key", [](Json& d) { Erase(d, "/hexes/1", "q"); }, "/hexes/1",
     "missing required key \"q\""},
    {"missing section", [](Json& d) { d.erase("worker"); }, "/", "missing required key \"worker\""},
    {"price as text", [](Json& d) { At(d, "/hexes/1/costPurchase") = "10"; },
     "/hexes/1/costPurchase", "expected an integer, found a string"},
    {"price with a fraction", [](Json& d) { At(d, "/hexes/1/costPurchase") = 1.5; },
     "/hexes/1/costPurchase", "expected an integer, found a number with a fraction"},
    {"price beyond 32 bits", [](Json& d) { At(d, "/hexes/1/costPurchase") = 3000000000u; },
     "/hexes/1/costPurchase", "too large"},
    {"hexes not a list", [](Json& d) { d["hexes"] = Json::object(); }, "/hexes",
     "expected an array, found an object"},
    {"point of two numbers",
     [](Json& d) {
         // The length of the list is at fault and not one of its numbers, so the path ends at
         // cameraPoint without an index.
         At(d, "/regions/1/cameraPoint") = {1, 2};
     },
     "/regions/1/cameraPoint", "expected an array of three numbers"},
    {"tracks as an object", [](Json& d) { d["tracks"] = Json::object(); }, "/tracks",
     "expected an array, found an object"},
    {"offers as a list", [](Json& d) { d["offers"] = Json::array(); }, "/offers",
     "expected an object, found an array"},
    {"unsupported version", [](Json& d) { d["formatVersion"] = 2; }, "/formatVersion",
     "unsupported format version"},
    // Names of the game's enumerations.
    {"unknown hex type", [](Json& d) { At(d, "/hexes/1/hexType") = "State_Farms"; },
     "/hexes/1/hexType", "unknown hex type \"State_Farms\" (one of none, State_Farm,"},
    {"unknown build type", [](Json& d) { At(d, "/hexes/1/buildType") = "generator"; },
     "/hexes/1/buildType", "unknown build type \"generator\""},
    {"unknown hex state", [](Json& d) { At(d, "/hexes/1/hexState") = "Hidden"; },
     "/hexes/1/hexState", "unknown hex state \"Hidden\""},
    {"unknown resource type", [](Json& d) { At(d, "/resources/0/type") = "Corn"; },
     "/resources/0/type", "unknown resource type \"Corn\""},
    // Ranges.
    {"negative price", [](Json& d) { At(d, "/hexes/1/costPurchase") = -5; },
     "/hexes/1/costPurchase", "must not be negative (found -5)"},
    {"negative site price", [](Json& d) { At(d, "/hexes/1/costBuildPurchase") = -1; },
     "/hexes/1/costBuildPurchase", "must not be negative"},
    {"negative upgrade price",
     [](Json& d) { At(d, "/upgradeTables/0/levels/1/costPurchase") = -30; },
     "/upgradeTables/0/levels/1/costPurchase", "must not be negative"},
    {"zero purchase time", [](Json& d) { At(d, "/hexes/1/timePurchase") = 0; },
     "/hexes/1/timePurchase", "must be a positive finite number (found 0)"},
    {"purchase time beyond a float", [](Json& d) { At(d, "/hexes/1/timePurchase") = 1e39; },
     "/hexes/1/timePurchase", "(found inf)"},
    {"cell size the builder cannot mesh", [](Json& d) { d["cellSize"] = 1e20; }, "/cellSize",
     "must be at most 100 (found 1e+20)"},
    {"cell size at the top of a float", [](Json& d) { d["cellSize"] = 1e38; }, "/cellSize",
     "must be at most 100"},
    {"cell size of a speck", [](Json& d) { d["cellSize"] = 1e-6; }, "/cellSize",
     "must be at least 0.01"},
    {"purchase time of years", [](Json& d) { At(d, "/hexes/1/timePurchase") = 1e9; },
     "/hexes/1/timePurchase", "must be at most 86400"},
    {"walking speed beyond reason", [](Json& d) { At(d, "/worker/speed/0") = 1e30; },
     "/worker/speed/0", "must be at most 1000"},
    {"a billion pooled copies", [](Json& d) { At(d, "/poolGroups/0/initialCount") = 1000000000; },
     "/poolGroups/0/initialCount", "must be at most 10000"},
    {"worker starting beyond the island",
     [](Json& d) {
         // 1e30 still fits a float, so it is the limit on positions that refuses it, not the check
         // for finite numbers. The path ends in 2 because the third coordinate is the bad one.
         At(d, "/worker/start") = {0, 0, 1e30};
     },
     "/worker/start/2", "must lie within"},
    {"offer lasting for ever",
     [](Json& d) {
         // The extra pair of braces makes boost a list holding one object; without it the two
         // pairs would form an object directly and the path would have no index 0.
         d["offers"] = {{"boost", {{{"hexesOpen", 0}, {"time", 1e300}}}}};
     },
     "/offers/boost/0/time", "at most 86400"},
    {"more hexes than an island holds",
     [](Json& d) {
         // The coordinates must all differ, or the row could be refused for a duplicate instead.
         // The remainder sets q and the quotient sets r: i = 1234 gives (334, 101). Together with
         // the four hexes of the valid document this makes 100004.
         for (int i = 0; i < 100000; ++i)
             d["hexes"].push_back({{"q", 100 + i % 1000}, {"r", 100 + i / 1000}});
     },
     "/hexes", "an island holds at most 100000 hexes (found 100004)"},
    {"negative production time",
     [](Json& d) { At(d, "/upgradeTables/0/levels/1/timeAutoMining") = -1; },
     "/upgradeTables/0/levels/1/timeAutoMining", "not negative (found -1)"},
    {"zero walking speed", [](Json& d) { At(d, "/worker/speed/1") = 0; }, "/worker/speed/1",
     "must be a positive finite number"},
    {"no backpack levels", [](Json& d) { At(d, "/worker/MaxCountResInventory") = Json::array(); },
     "/worker/MaxCountResInventory", "needs at least one level"},
    {"flat shape",
     [](Json& d) {
         // Only the height is zero, so the path points at index 1 of the size.
         At(d, "/buildings/0/site") = {{"size", {0.3, 0, 0.3}}};
     },
     "/buildings/0/site/size/1", "must be a positive finite number"},
    {"unknown shape",
     [](Json& d) {
         // Gives only the kind, so no other value of the shape can be the cause of the refusal.
         At(d, "/buildings/0/site") = {{"kind", "cone"}};
     },
     "/buildings/0/site/kind", "unknown shape kind \"cone\""},
    // Names that must be unique or exist.
    {"duplicate coordinates", [](Json& d) { At(d, "/hexes/2/q") = 1; }, "/hexes/2",
     "coordinates (1, 0) are already taken by /hexes/1"},
    {"duplicate hex name", [](Json& d) { At(d, "/hexes/2/name") = "Rock"; }, "/hexes/3/name",
     "\"Rock\" is already the name of /hexes/2"},
    {"duplicate region name", [](Json& d) { At(d, "/regions/1/name") = "Home"; }, "/regions/1/name",
     "already the name of /regions/0"},
    {"hex in an unknown region", [](Json& d) { At(d, "/hexes/2/region") = "Nowhere"; },
     "/hexes/2/region", "names no region: \"Nowhere\""},
    {"inert hex with a kind", [](Json& d) { At(d, "/hexes/3/hexType") = "State_Farm"; },
     "/hexes/3/hexType", "a hex outside every region is inert and must have hexType none"},
    {"unknown successor", [](Json& d) { At(d, "/regions/0/successors/0") = "Faraway"; },
     "/regions/0/successors/0", "names no region: \"Faraway\""},
    {"building kind without a template", [](Json& d) { At(d, "/hexes/1/hexType") = "State_Oil"; },
     "/hexes/1/buildType", "no building template for State_Oil Generator"},
    {"building without a table", [](Json& d) { Erase(d, "/hexes/1", "upgrades"); },
     "/hexes/1/upgrades", "a hex with a building needs an upgrade table"},
    {"unknown table", [](Json& d) { At(d, "/hexes/1/upgrades") = "Mill"; }, "/hexes/1/upgrades",
     "names no upgrade table: \"Mill\""},
    {"empty table", [](Json& d) { At(d, "/upgradeTables/0/levels") = Json::array(); },
     "/upgradeTables/0/levels", "needs at least one level"},
    {"generator level without a time",
     [](Json& d) { Erase(d, "/upgradeTables/0/levels/0", "timeAutoMining"); }, "/hexes/1/upgrades",
     "no timeAutoMining for this generator"},
    {"level beyond the table", [](Json& d) { At(d, "/hexes/1/currentLevel") = 2; },
     "/hexes/1/currentLevel", "level 2 is not in its table of 2 levels"},
    {"second template of a kind", [](Json& d) { d["buildings"].push_back(d["buildings"][0]); },
     "/buildings/1", "would never be used (first at /buildings/0)"},
    {"template of no hex type", [](Json& d) { At(d, "/buildings/0/hexType") = "none"; },
     "/buildings/0/hexType", "a building template needs a hex type other than none"},
    {"generator of an untemplated piece", [](Json& d) { At(d, "/buildings/0/produces") = "Fish"; },
     "/buildings/0/produces", "no resource template for Fish"},
    {"pool of an unknown piece", [](Json& d) { At(d, "/poolGroups/0/members/0") = "Corn"; },
     "/poolGroups/0/members/0", "names no resource template: \"Corn\""},
    {"unpooled piece",
     [](Json& d) {
         // The new piece is well formed, and the only fault is that no pool group lists it. The
         // pool of the valid document holds just Wheat and FloatingText.
         At(d, "/resources").push_back({{"type", "Fish"}, {"coins", 3}});
     },
     "/resources/1", "\"Fish\" is in no pool group"},
    // Islands that cannot be played through.
    {"no open region", [](Json& d) { At(d, "/regions/0/opened") = false; }, "/regions",
     "no region is opened from the start"},
    {"region without hexes",
     [](Json& d) {
         // The region is appended after Home and Far, which gives it index 2 in the expected path.
         d["regions"].push_back({{"name", "Empty"}});
     },
     "/regions/2", "region \"Empty\" has no hexes"},
    {"inert hex blocking its region", [](Json& d) { At(d, "/hexes/1/hexType") = "none"; },
     "/hexes/1/hexType", "keeps region \"Home\" from ever completing"},
    {"hex out of reach", [](Json& d) { At(d, "/hexes/2/q") = 5; }, "/hexes/2",
     "can never be bought: it touches no hex that can be bought before it"},
    {"region nobody opens", [](Json& d) { At(d, "/regions/0/successors") = Json::array(); },
     "/hexes/2/region", "region \"Far\" never opens"},
    {"hidden hex of an open region",
     [](Json& d) {
         // The hex at (-1, 0) touches the start hex, so reach is not the problem. It leaves out
         // hexState, whose default is Hided, and that is refused in a region already open.
         d["hexes"].push_back({{"q", -1}, {"r", 0}, {"region", "Home"}, {"hexType", "State_Farm"}});
     },
     "/hexes/4/hexState", "starts Hided in region \"Home\", which is open from the start"},
};

// Must stay below the table: objects in one source file are initialized in order of definition,
// and ValuesIn copies the rows while this line is being initialized.
INSTANTIATE_TEST_SUITE_P(IslandLoader, RefusedDocument, ::testing::ValuesIn(kBadDocuments),
                         [](const auto& testCase) {
                             // Test names may not hold spaces or punctuation, so "price as text"
                             // becomes "price_as_text". Names must also be unique, so two mistakes
                             // may not differ in punctuation alone.
                             std::string name = testCase.param.mistake;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can have.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Gives each test a path for an island file that does not exist until Write is called, and removes
// the file afterwards.
class IslandFile : public ::testing::Test {
  protected:
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the path and depend on TearDown to clear it between them.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("hexisle_island_" + std::to_string(::getpid()) + ".json");

    // The stream is a temporary that is destroyed at the end of the statement, so the text is
    // flushed and the file closed before a test loads it.
    void Write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    // The counterpart of RefusalOf for files: it loads whatever is at the path now, so a test can
    // write and load several times.
    IslandFileError LoadRefusal() const {
        try {
            static_cast<void>(LoadIslandFile(file));
        } catch (const IslandFileError& error) {
            return error;
        }
        ADD_FAILURE() << "the file was accepted";
        return IslandFileError("", "", "");
    }
    // Removing a file that was never written is not an error, so tests that skip Write need no
    // special case.
    void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(IslandFile, LoadsAGoodFileAndNamesItAsTheSource) {
    Write(SmallIsland().dump(2));
    const IslandData island = LoadIslandFile(file);
    EXPECT_EQ(island.source, file.string());
    EXPECT_EQ(island.hexes.size(), 4u);
}

TEST_F(IslandFile, RefusesWhatCannotBeReadOrParsedWithTheFileName) {
    // Nothing has been written yet, so this first load meets a missing file.
    const IslandFileError missing = LoadRefusal();
    EXPECT_EQ(missing.file(), file.string());
    EXPECT_NE(missing.problem().find("cannot be read"), std::string::npos) << missing.what();

    // The list and the object are never closed. Such text yields no document to point into, so the
    // path is just the root.
    Write(R"({"regions": [)");
    const IslandFileError truncated = LoadRefusal();
    EXPECT_EQ(truncated.jsonPath(), "/");
    EXPECT_NE(truncated.problem().find("not valid JSON"), std::string::npos) << truncated.what();
}

// These numbers overflow even a double, so the parser itself refuses them and the path stays at
// the root. Compare the purchase time of 1e39 in the table, which a double can hold: it parses and
// is refused later, at its own path.
TEST_F(IslandFile, RefusesANumberBeyondADoubleAsInvalidJson) {
    for (const char* number : {"1e400", "-1e999"}) {
        // Written without indentation, the text has no space after a colon, which the search for
        // the price below relies on. Only the farm costs 10, so the search finds its entry.
        std::string text = SmallIsland().dump();
        const std::string price = R"("costPurchase":10)";
        text.replace(text.find(price), price.size(), std::string(R"("costPurchase":)") + number);
        Write(text);
        const IslandFileError error = LoadRefusal();
        EXPECT_EQ(error.file(), file.string());
        EXPECT_EQ(error.jsonPath(), "/");
        EXPECT_NE(error.problem().find("not valid JSON"), std::string::npos) << error.what();
    }
}

// The second key has to be put into the text, because a Json object holds each key once and could
// not express the mistake. The refusal still names the exact path of the repeated key.
TEST_F(IslandFile, RefusesAKeyGivenTwiceInOneObject) {
    std::string text = SmallIsland().dump();
    const std::string price = R"("costPurchase":10)";
    text.replace(text.find(price), price.size(), price + R"(,"costPurchase":1)");
    Write(text);
    const IslandFileError error = LoadRefusal();
    EXPECT_EQ(error.jsonPath(), "/hexes/1/costPurchase");
    EXPECT_NE(error.problem().find("key given twice"), std::string::npos) << error.what();
}

TEST(IslandDefaultPath, FollowsTheAssetsVariableElseTheRepository) {
    const char* const previous = std::getenv("HEXISLE_ASSETS_DIR");
    // Copied at once, because changing the environment may invalidate the pointer from getenv.
    // Afterwards previous serves only to tell whether the variable was set at all.
    const std::string saved = previous ? previous : "";
    ::setenv("HEXISLE_ASSETS_DIR", "/somewhere/assets", 1);
    EXPECT_EQ(DefaultIslandPath(), std::filesystem::path("/somewhere/assets/island.json"));
    ::unsetenv("HEXISLE_ASSETS_DIR");
    // With the variable unset the path must lead to a real file, so this check needs the island of
    // the repository to be in place.
    EXPECT_TRUE(std::filesystem::exists(DefaultIslandPath())) << DefaultIslandPath();
    // Restores the variable for the tests that follow in this process. If it was not set before,
    // it simply stays unset. The checks above are EXPECTs, so a failing one still reaches this
    // point.
    if (previous)
        ::setenv("HEXISLE_ASSETS_DIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace hexisle
