// Hex saves: the stored JSON form, entries made at first start and rewritten on state changes,
// ids outside the registry, reading in any member order, saves of the wrong shape kept aside, and
// a restart that finds the island as it was.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "world/fixture/fixture_island.hpp"

namespace hexisle {
namespace {

using fixture::FixtureIsland;

// Store key of the hex record. The tests seed and read the raw JSON under it, and a rejected text
// is looked for under the same key with ".unreadable" added.
const std::string kKey = SaveManager::KeyOf<SaveHexes::HexesSaves>();

// A settings file of its own per test, removed afterwards.
class StoreFile {
  public:
    // The process id in the name keeps test runs going on at the same time from sharing a file.
    explicit StoreFile(std::string_view test)
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("hexisle_" + std::string(test) + "_" + std::to_string(::getpid()) + ".db")) {
        // A file left by an earlier run under the same name would be loaded as a save, so the path
        // is cleared before use as well as after.
        Remove();
    }
    ~StoreFile() { Remove(); }
    // A copy would delete the file in its destructor while the original still needs it.
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    void Remove() const {
        // The database may leave its write-ahead log and shared-memory files beside the main one.
        // Removing a file that does not exist is no error here.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_.string() + suffix);
    }
    std::filesystem::path path_;
};

TEST(HexSaves, TheStoredRecordHasItsMembersInOrderWithNeedSaveFalseAndNoCoordinates) {
    FixtureIsland island;
    island.StartUp();
    island.Frames(1);
    const Json stored = Json::parse(island.store().GetString(kKey));

    // This needs a Json type that keeps members in the order written: one that sorts them would
    // put "NeedSave" first, as capitals sort before small letters.
    std::vector<std::string> members;
    for (const auto& [name, value] : stored.items())
        members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"hexDatas", "NeedSave"}));
    EXPECT_EQ(stored["NeedSave"], false);
    ASSERT_EQ(stored["hexDatas"].size(), 6u);
    // On a first start an entry's position equals its id, so index 1 is Farm, and its state 2 is
    // ToBuy.
    const Json& farm = stored["hexDatas"][1];
    std::vector<std::string> fields;
    for (const auto& [name, value] : farm.items())
        fields.push_back(name);
    EXPECT_EQ(fields,
              (std::vector<std::string>{"id", "coord", "state", "costPurchase", "costUpgrade"}));
    EXPECT_EQ(farm, Json::parse(R"({"id": 1, "coord": null, "state": 2, "costPurchase": 10,
                                     "costUpgrade": 0})"));
    // Parsing drops whitespace, so the four-space indent can only be checked on the raw text.
    EXPECT_NE(island.store().GetString(kKey).find("\n    \"hexDatas\": ["), std::string::npos)
        << "indented";
}

TEST(HexSaves, FirstStartRecordsEveryHexAndRewritesOnlyTheStatesThatChange) {
    FixtureIsland island;
    island.StartUp();
    island.Seconds(0.5f);
    SaveHexes& saves = island.saveHexes();
    // Listed in id order, because the loop below compares the index with each entry's id.
    const std::vector<std::pair<std::string, HexState>> expected = {
        {"Home", HexState::Open},   {"Farm", HexState::ToBuy},  {"Mill", HexState::ToBuy},
        {"Woods", HexState::Hided}, {"Shore", HexState::Hided}, {"Rock", HexState::Close}};
    ASSERT_EQ(saves.save->hexDatas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SaveHexes::HexData& entry = saves.save->hexDatas[i];
        EXPECT_EQ(entry.id, static_cast<int>(i));
        EXPECT_EQ(entry.state, expected[i].second) << expected[i].first;
        EXPECT_EQ(entry.costPurchase, island.hex(expected[i].first).costPurchase);
        EXPECT_FALSE(entry.coord);
    }

    // Farm costs 10, so 100 coins are enough, and the worker standing on it for about three
    // seconds buys it.
    island.SetCoins(100);
    island.PutWorkerOn("Farm");
    island.Frames(1);
    island.Seconds(3.02f);
    EXPECT_EQ(saves.GetHexData(1)->state, HexState::Open);
    // No frame runs between this call and the check, so the entry must be rewritten during the
    // state change itself.
    island.machine("Farm").ChangeState(HexState::Construct);
    EXPECT_EQ(saves.GetHexData(1)->state, HexState::Construct);
    EXPECT_EQ(saves.GetHexData(1)->costPurchase, 10);
    EXPECT_EQ(saves.GetHexData(5)->state, HexState::Close) << "the inert hex is never rewritten";
}

TEST(HexSaves, IdsOutsideTheRegistryAreLoggedAndChangeNothing) {
    FixtureIsland island;
    island.StartUp();
    // The frame writes out the record made at start, so NeedSave is already false before the calls
    // below and a true afterwards could only come from them.
    island.Frames(1);
    SaveHexes& saves = island.saveHexes();
    // A copy, not a reference, so that the size compared later is the one from before the calls.
    const std::vector<SaveHexes::HexData> before = saves.save->hexDatas;
    LogCapture log;

    // The island's ids run from 0 to 5, so 6 is the first one past the end and -1 the first one
    // below.
    saves.AddToSave(6);
    saves.SaveHex(-1);
    saves.SaveHex(99);

    // One error for each of the three calls. The count is taken before the lookups further down,
    // so those have no part in it.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(std::string(SaveHexes::kIdOutsideRegistry) + "99"));
    EXPECT_EQ(saves.save->hexDatas.size(), before.size());
    EXPECT_FALSE(saves.save->NeedSave);
    EXPECT_FALSE(saves.HasHexSave(6));
    EXPECT_FALSE(saves.GetHexData(99));
}

// A record edited by hand: far-off and negative ids, repeats (the first wins), ids changed in
// place.
TEST(HexSaves, LookupsByIdFindTheFirstEntryWhateverItsId) {
    FixtureIsland island;
    island.StartUp();
    SaveHexes& saves = island.saveHexes();
    // The vector is edited directly, with no call that tells SaveHexes about it. The lookups must
    // notice the new and changed entries themselves.
    std::vector<SaveHexes::HexData>& entries = saves.save->hexDatas;
    // Copied by value, since push_back may move the entries and leave a reference dangling.
    const std::int32_t firstCost = entries[2].costPurchase;
    // A lookup before the edits, so that anything remembered from it is out of date by the time of
    // the checks below.
    ASSERT_TRUE(saves.HasHexSave(2));
    // Pairs of id and price. Id 2 already has an entry and -5 comes twice, so the prices 13 and 14
    // must never be found.
    const std::pair<std::int32_t, std::int32_t> added[] = {
        {-5, 11}, {3'000'000, 12}, {2, 13}, {-5, 14}};
    for (const auto& [id, cost] : added) {
        SaveHexes::HexData entry;
        entry.id = id;
        entry.costPurchase = cost;
        entries.push_back(entry);
    }
    entries[1].id = 777;

    EXPECT_EQ(saves.GetHexData(-5)->costPurchase, 11);
    EXPECT_EQ(saves.GetHexData(3'000'000)->costPurchase, 12);
    EXPECT_EQ(saves.GetHexData(2)->costPurchase, firstCost);
    EXPECT_FALSE(saves.HasHexSave(1)) << "its entry now says 777";
    EXPECT_TRUE(saves.HasHexSave(777));
    // One below an id that does exist, so a lookup that only checks a range of ids would fail
    // here.
    EXPECT_FALSE(saves.HasHexSave(2'999'999));
}

TEST(HexSaves, ARecordClearedFromTheStoreGivesWayToAFreshOneAtTheNextCall) {
    FixtureIsland island;
    island.StartUp();
    SaveHexes& saves = island.saveHexes();
    // Holding the old record keeps it alive after the clear. Its address cannot be reused by the
    // new one, and its entries can still be counted at the end.
    const std::shared_ptr<SaveHexes::HexesSaves> before = saves.save;
    ASSERT_TRUE(saves.HasHexSave(1));

    island.saveManager().ClearSave<SaveHexes::HexesSaves>();
    // This lookup is the call that swaps in a fresh record, so it has to come before the pointers
    // are compared.
    EXPECT_FALSE(saves.HasHexSave(1)) << "the index of the old record is not used";
    EXPECT_NE(saves.save, before);
    // SaveHex only rewrites an entry that exists, while AddToSave makes one.
    saves.SaveHex(1);
    EXPECT_TRUE(saves.save->hexDatas.empty()) << "an absent entry is not made";
    saves.AddToSave(1);
    ASSERT_EQ(saves.save->hexDatas.size(), 1u);
    EXPECT_EQ(saves.GetHexData(1)->state, island.hex("Farm").hexState);
    // Still true because no frame has run since the entry was added.
    EXPECT_TRUE(saves.save->NeedSave);
    EXPECT_EQ(before->hexDatas.size(), 6u) << "the old record is left as it was";
}

TEST(HexSaves, CoordinateLookupsMatchOnlyEntriesThatHaveCoordinates) {
    FixtureIsland island;
    island.StartUp();
    SaveHexes& saves = island.saveHexes();
    // All entries lack coordinates at this point. A missing coordinate must not be taken for the
    // zero one.
    EXPECT_FALSE(saves.HasHexSave(HexCoord{}));
    saves.save->hexDatas[2].coord = HexCoord{1, 2, 3};
    EXPECT_TRUE(saves.HasHexSave(HexCoord{1, 2, 3}));
    // The same three numbers in another order, so all members have to match in place.
    EXPECT_FALSE(saves.HasHexSave(HexCoord{1, 3, 2}));
    EXPECT_EQ(saves.GetHexData(HexCoord{1, 2, 3})->id, 2);
}

TEST(HexSaves, AStoredRecordIsReadWhateverTheOrderOfItsMembers) {
    StoreFile file("shuffled");
    {
        // The inner scope closes this store before the island opens the same file.
        auto store = SettingsStore::Open(file.path());
        // Farm comes first in the list although its id is 1, so entries must be matched by id and
        // not by position. The second entry also leaves out members, which is allowed.
        store->SetString(kKey, R"({"NeedSave": true, "hexDatas": [
            {"costUpgrade": 0, "state": 4, "costPurchase": 42, "coord": null, "id": 1},
            {"id": 0, "state": 3, "costPurchase": 5}]})");
        store->Save();
    }
    FixtureIsland island(fixture::DefaultIsland(), file.path());
    island.StartUp();
    EXPECT_EQ(island.state("Farm"), HexState::Construct);
    EXPECT_EQ(island.hex("Farm").costPurchase, 42);
    ASSERT_TRUE(island.hex("Farm").build) << "a saved Construct raises its building";
    EXPECT_TRUE(island.machine("Farm")._buildTransform->gameObject().activeSelf());
    EXPECT_EQ(island.machine("Farm")
                  ._visualSale->transform()
                  .GetChild(0)
                  .gameObject()
                  .GetComponent<Text>()
                  ->text(),
              "42")
        << "the label shows the saved price";
    EXPECT_EQ(island.state("Mill"), HexState::ToBuy) << "no entry: its scene state";
}

using Snapshot = std::map<std::string, std::tuple<HexState, int, int>>;

// Gathers state, price and upgrade level by hex name, so that two islands can be compared with a
// single equality.
Snapshot TakeSnapshot(const FixtureIsland& island) {
    Snapshot snapshot;
    for (const char* name : {"Home", "Farm", "Mill", "Woods", "Shore", "Rock"}) {
        const Hex& hex = island.hex(name);
        snapshot[name] = {hex.hexState, hex.costPurchase, hex.Level_upgrade()};
    }
    return snapshot;
}

TEST(HexSaves, ARestartFindsTheSameStatesPricesLevelsAndCoins) {
    StoreFile file("restart");
    Snapshot played;
    int coins = 0;
    {
        // The block destroys this island before the second one opens the file, so the second knows
        // only what was stored.
        FixtureIsland island(fixture::DefaultIsland(), file.path());
        island.StartUp();
        island.SetCoins(100);
        island.PutWorkerOn("Farm");
        island.Frames(1);
        island.Seconds(3.02f);  // Farm bought: 90 coins
        island.PutWorkerAway();
        island.machine("Mill").ChangeState(HexState::Construct);  // its building paid for
        island.hex("Mill").SetLevel_upgrade(2);
        island.hex("Shore").costPurchase = 33;
        // Shore is Hided from the start, so this gives it the state it already has, but with the
        // new price in place first.
        island.machine("Shore").ChangeState(HexState::Hided);
        island.Seconds(4.5f);  // Meadow is complete: Forest opens after its camera flight
        played = TakeSnapshot(island);
        coins = island.coins();
        // Makes sure the opening happened before the island goes away. Otherwise the snapshot
        // would match without testing an opened region.
        ASSERT_EQ(std::get<0>(played["Woods"]), HexState::ToBuy) << "Forest opened beside Farm";
        ASSERT_EQ(std::get<0>(played["Shore"]), HexState::ToBuy);
    }
    FixtureIsland restarted(fixture::DefaultIsland(), file.path());
    restarted.StartUp();
    restarted.Seconds(0.5f);
    EXPECT_EQ(TakeSnapshot(restarted), played);
    EXPECT_EQ(restarted.coins(), coins);
    // 100 coins less Farm's price of 10. The fixed number rules out two islands that agree on a
    // wrong amount.
    EXPECT_EQ(coins, 90);
    EXPECT_TRUE(restarted.region("Forest").opened);
    ASSERT_TRUE(restarted.hex("Mill").build);
    EXPECT_TRUE(restarted.hex("Mill").build->visual->gameObject().activeInHierarchy());
}

// Read tolerantly, each of these made default entries (id 0, Hided): the start hex hidden, the
// game soft-locked, the text overwritten.
TEST(HexSaves, AStoredRecordOfTheWrongShapeIsKeptAsideAndTheIslandStartsAsFromAnEmptyStore) {
    // The text is what the store holds before the start, and the problem is the path and complaint
    // that the logged error must contain.
    struct Case {
        const char* what;
        std::string text;
        std::string problem;
    };
    // The numbers sit just past their limits: 18446744073709551616 is 2^64 and 2147483648 is 2^31,
    // one more than a signed 32-bit integer holds. In the 64-bit case the first entry is sound, so
    // the path must name index 1.
    std::vector<Case> cases = {
        {"elements that are no objects", R"({"hexDatas": [1, "x", null, true]})",
         "/hexDatas/0: expected an object"},
        {"an id as text", R"({"hexDatas": [{"id": "0", "state": 2}]})",
         "/hexDatas/0/id: wrong type"},
        {"an id beyond 64 bits", R"({"hexDatas": [{"id": 0}, {"id": 18446744073709551616}]})",
         "/hexDatas/1/id: wrong type or out of range"},
        {"a price beyond 32 bits", R"({"hexDatas": [{"id": 1, "costPurchase": 2147483648}]})",
         "/hexDatas/0/costPurchase: wrong type or out of range"},
        {"hexDatas twice", R"({"hexDatas": [], "hexDatas": [{"id": 0, "state": 0}]})",
         "/hexDatas: key given twice in one object"},
        {"a null coordinate member", R"({"hexDatas": [{"id": 0, "coord": {"X": null}}]})",
         "/hexDatas/0/coord/X: wrong type"},
    };
    const std::size_t bound = 6 + SaveHexes::kEntryMargin;
    std::string tooMany = R"({"hexDatas": [)";
    // The loop includes the bound itself, so it writes bound + 1 entries, the smallest number that
    // is refused.
    for (std::size_t i = 0; i <= bound; ++i)
        tooMany += i ? R"(, {"id": 0})" : R"({"id": 0})";
    tooMany += "]}";
    cases.push_back({"an entry more than the island's hexes and the margin", tooMany,
                     "/hexDatas: more than " + std::to_string(bound) + " elements"});
    // The reference is an island started on an empty store, and each case below must end up in the
    // same state.
    FixtureIsland empty;
    empty.StartUp();
    const Snapshot expected = TakeSnapshot(empty);
    ASSERT_EQ(std::get<0>(expected.at("Home")), HexState::Open);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureIsland island;
        // The text has to be in the store before StartUp, which is when the record is read.
        island.store().SetString(kKey, c.text);
        LogCapture log;
        island.StartUp();

        EXPECT_EQ(island.store().GetString(kKey + ".unreadable"), c.text);
        EXPECT_EQ(TakeSnapshot(island), expected);
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        const auto unreadable = std::ranges::find_if(errors, [](const std::string& line) {
            return line.starts_with("Unreadable save " + kKey + " kept under");
        });
        // An assertion that stops the test, because the next line dereferences the iterator.
        ASSERT_NE(unreadable, errors.end());
        EXPECT_NE(unreadable->find(c.problem), std::string::npos) << *unreadable;
        island.Frames(1);
        EXPECT_EQ(Json::parse(island.store().GetString(kKey))["hexDatas"].size(), 6u)
            << "the fresh record is the one stored";
    }
}

TEST(HexSaves, SavedEntriesOfIdsNotOnTheIslandAreDroppedWithOneWarning) {
    FixtureIsland island;
    // Six of the seven ids lie outside 0 to 5, on both sides and far off. Only the entry of id 1
    // is to be kept.
    island.store().SetString(kKey, R"({"hexDatas": [{"id": 6}, {"id": 1, "state": 4,
        "costPurchase": 42}, {"id": -1}, {"id": 3000000}, {"id": 99}, {"id": 7}, {"id": 8}]})");
    LogCapture log;
    island.StartUp();

    const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
    ASSERT_EQ(std::ranges::count_if(warnings,
                                    [](const std::string& line) {
                                        return line.starts_with(SaveHexes::kDroppedEntries);
                                    }),
              1)
        << "one line, not one per entry";
    EXPECT_FALSE(island.store().HasKey(kKey + ".unreadable")) << "the rest of the save holds";
    EXPECT_EQ(island.state("Farm"), HexState::Construct);
    EXPECT_EQ(island.hex("Farm").costPurchase, 42);
    island.Frames(1);
    const Json record = Json::parse(island.store().GetString(kKey));
    std::vector<int> stored;
    for (const Json& entry : record["hexDatas"])
        stored.push_back(entry["id"].get<int>());
    // The surviving entry keeps its place at the front, and the five hexes without one are added
    // after it in id order.
    EXPECT_EQ(stored, (std::vector<int>{1, 0, 2, 3, 4, 5})) << "gone from the store too";
}

}  // namespace
}  // namespace hexisle
