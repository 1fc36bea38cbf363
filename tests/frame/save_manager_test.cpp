// The save store: the stored JSON form, reading back tolerantly, the write pass, clearing,
// writing on quit, and keeping unreadable text aside.
#include "frame/save_manager.hpp"

#include <gtest/gtest.h>

#include "frame/setup_managers.hpp"
#include "platform/core/log.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {
namespace {

// Runs SaveManager on small record types and checks the text it leaves in the settings store and
// the errors it logs. A test takes a record from GetSave, changes it through the shared pointer
// and sets NeedSave; the text then reaches the store at the next World::Step or on Quit, while
// Save writes without waiting for a step. Where stored text matters, it is put in the store before
// the first GetSave, which is when it is read.
enum class Phase : std::int32_t { Closed = 1, Open = 3 };

struct Cell {
    std::int32_t q = 0;
    std::int32_t r = 0;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"q", &Cell::q}, JsonField{"r", &Cell::r}};
    }
};

struct Plot {
    std::int32_t id = 0;
    std::optional<Cell> cell;
    Phase phase = Phase::Closed;
    // Starts at 7 rather than 0, so a stored price of 0 that was skipped on reading would show up
    // as 7 when the record is written back.
    std::int32_t price = 7;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"id", &Plot::id}, JsonField{"cell", &Plot::cell},
                          JsonField{"phase", &Plot::phase}, JsonField{"price", &Plot::price}};
    }
};

struct PlotSaves : ISaveData {
    static constexpr std::string_view kFullName = "Farm+PlotSaves";
    std::vector<Plot> plots;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"plots", &PlotSaves::plots}};
    }
};

// Counts how often the record is turned into text.
int gWrites = 0;
struct WriteCounter {};
// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteCounter. The count is never reset; tests compare it with an earlier value.
void to_json(Json& out, const WriteCounter&) {
    out = ++gWrites;
}
void from_json(const Json&, WriteCounter&) {}

struct CountedSaves : ISaveData {
    static constexpr std::string_view kFullName = "CountedSaves";
    WriteCounter counter;
    static constexpr auto JsonMembers() {
        return std::tuple{JsonField{"counter", &CountedSaves::counter}};
    }
};

// "save_" followed by PlotSaves::kFullName. The two must change together, or the text a test
// stores is not the text the manager reads.
constexpr std::string_view kKey = "save_Farm+PlotSaves";

// gtest builds a new fixture, and with it a new World, for each test. settings() works before
// AddManager, so a test can store text for the manager to find.
class SaveManagerTest : public ::testing::Test {
  protected:
    SettingsStore& settings() { return world.System<SettingsSystem>().store(); }
    SaveManager& AddManager() { return world.CreateObject("Saves").AddComponent<SaveManager>(); }

    World world;
};

// With nothing stored, GetSave gives a default record already marked NeedSave, but HasSave stays
// false until the step has written it.
TEST_F(SaveManagerTest, AFreshRecordIsWrittenAtTheEndOfItsFirstFrame) {
    SaveManager& saves = AddManager();
    std::shared_ptr<PlotSaves> record = saves.GetSave<PlotSaves>();
    EXPECT_TRUE(record->plots.empty());
    EXPECT_TRUE(record->NeedSave);
    EXPECT_FALSE(saves.HasSave<PlotSaves>());
    EXPECT_EQ(saves.GetSave<PlotSaves>(), record) << "one record shared by every caller";

    world.Step(0.02f);
    EXPECT_FALSE(record->NeedSave);
    // The flag is stored as false although it was true when the step began. A stored true would
    // mark the record again when it is next loaded.
    EXPECT_EQ(settings().GetString(kKey), "{\n    \"plots\": [],\n    \"NeedSave\": false\n}");
}

TEST_F(SaveManagerTest, TheStoredFormListsFieldsInOrderThenNeedSave) {
    SaveManager& saves = AddManager();
    auto record = saves.GetSave<PlotSaves>();
    record->plots.push_back({3, std::nullopt, Phase::Open, 40});
    record->plots.push_back({4, Cell{1, -2}, Phase::Closed, 0});
    saves.Save<PlotSaves>();
    // Members follow the order of JsonMembers, an empty optional is written as null instead of
    // being left out, and an enum is written as its number, so Phase::Open gives 3.
    EXPECT_EQ(settings().GetString(kKey), R"({
    "plots": [
        {
            "id": 3,
            "cell": null,
            "phase": 3,
            "price": 40
        },
        {
            "id": 4,
            "cell": {
                "q": 1,
                "r": -2
            },
            "phase": 1,
            "price": 0
        }
    ],
    "NeedSave": false
})");
}

TEST_F(SaveManagerTest, ReadingSetsPresentMembersAndIgnoresUnknownOnes) {
    // The members come in another order than JsonMembers lists them, two of them belong to no
    // record, and the cell lacks its r.
    settings().SetString(kKey, R"({"NeedSave": true, "extra": [1, 2],
        "plots": [{"price": 9, "id": 5, "phase": 3, "cell": {"q": 2}, "colour": "red"}]})");
    LogCapture log;
    SaveManager& saves = AddManager();
    auto record = saves.GetSave<PlotSaves>();
    ASSERT_EQ(record->plots.size(), 1u);
    const Plot& plot = record->plots[0];
    EXPECT_EQ(plot.id, 5);
    EXPECT_EQ(plot.phase, Phase::Open);
    EXPECT_EQ(plot.price, 9);
    ASSERT_TRUE(plot.cell.has_value());
    EXPECT_EQ(plot.cell->q, 2);
    EXPECT_EQ(plot.cell->r, 0) << "absent: as constructed";
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the loaded save is logged";
    // GetSave has already loaded the record, and Load refuses to load it a second time.
    EXPECT_THROW(saves.Load<PlotSaves>(), std::logic_error);
}

TEST_F(SaveManagerTest, TextInAnotherLayoutReadsToTheSameRecordAsOurOwn) {
    PlotSaves written;
    written.plots.push_back({3, std::nullopt, Phase::Open, 40});
    written.plots.push_back({-4, Cell{1, -2}, Phase::Closed, 0});
    // Written with NeedSave true, so that each case below loads a marked record and the step has a
    // reason to write it back.
    const std::string ours = WriteRecordIndented(written, SaveManager::kNeedSave, true);
    const Json tree = Json::parse(ours);
    std::string crlf;
    // The line feeds here stand between JSON tokens, so turning them into CRLF changes only white
    // space that a parser skips.
    for (const char c : ours)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        const char* what;
        std::string text;
    };
    for (const Case& c :
         {Case{"ours", ours}, Case{"compact", tree.dump()}, Case{"two-space indent", tree.dump(2)},
          Case{"trailing newline", ours + "\n"}, Case{"windows line ends", crlf},
          Case{"NeedSave first", R"({"NeedSave": true, "plots": )" + tree["plots"].dump() + "}"}}) {
        SCOPED_TRACE(c.what);
        World fresh;
        SettingsStore& store = fresh.System<SettingsSystem>().store();
        store.SetString(kKey, c.text);
        LogCapture log;
        auto record = fresh.CreateObject("Saves").AddComponent<SaveManager>().GetSave<PlotSaves>();
        ASSERT_EQ(record->plots.size(), 2u);
        EXPECT_EQ(record->plots[0].id, 3);
        EXPECT_FALSE(record->plots[0].cell.has_value());
        EXPECT_EQ(record->plots[0].phase, Phase::Open);
        EXPECT_EQ(record->plots[0].price, 40);
        EXPECT_EQ(record->plots[1].id, -4);
        ASSERT_TRUE(record->plots[1].cell.has_value());
        EXPECT_EQ(record->plots[1].cell->r, -2);
        EXPECT_EQ(record->plots[1].phase, Phase::Closed);
        EXPECT_TRUE(record->NeedSave);
        EXPECT_EQ(
            log.Messages(LogLevel::Error),
            std::vector<std::string>{std::string(SaveManager::kLoadedLog) + std::string(kKey) +
                                     " (" + std::to_string(c.text.size()) + " bytes)"})
            << "the loaded save is logged by key and size, never whole, and nothing else";
        EXPECT_FALSE(store.HasKey(std::string(kKey) + ".unreadable"));
        // Whatever layout was read, the write pass brings the store back to the one indented form,
        // now with NeedSave false.
        fresh.Step(0.02f);
        EXPECT_EQ(store.GetString(kKey),
                  WriteRecordIndented(written, SaveManager::kNeedSave, false));
    }
}

TEST_F(SaveManagerTest, MarkingTwiceInOneFrameWritesOnce) {
    SaveManager& saves = AddManager();
    auto record = saves.GetSave<CountedSaves>();
    // A fresh record starts out marked, so this step writes it once. The count is taken afterwards
    // to leave that write out.
    world.Step(0.02f);
    const int before = gWrites;
    record->NeedSave = true;
    record->NeedSave = true;
    world.Step(0.02f);
    // A second step with no new mark shows that the first one cleared the flag.
    world.Step(0.02f);
    EXPECT_EQ(gWrites, before + 1);
}

TEST_F(SaveManagerTest, ClearSaveForgetsTheRecordUntilAFreshOneIsWritten) {
    SaveManager& saves = AddManager();
    EXPECT_EQ(saves.Loaded<PlotSaves>(), nullptr) << "not used yet";
    auto old = saves.GetSave<PlotSaves>();
    EXPECT_EQ(saves.Loaded<PlotSaves>(), old.get());
    world.Step(0.02f);
    ASSERT_TRUE(saves.HasSave<PlotSaves>());

    saves.ClearSave<PlotSaves>();
    EXPECT_EQ(saves.Loaded<PlotSaves>(), nullptr);
    EXPECT_FALSE(saves.HasSave<PlotSaves>());
    EXPECT_THROW(saves.Save<PlotSaves>(), std::logic_error);
    old->NeedSave = true;
    world.Step(0.02f);
    EXPECT_FALSE(saves.HasSave<PlotSaves>()) << "the holder's record is no longer written";

    // old still holds the cleared record, so its address cannot be reused and a different pointer
    // proves a new record.
    EXPECT_NE(saves.GetSave<PlotSaves>(), old);
    world.Step(0.02f);
    EXPECT_TRUE(saves.HasSave<PlotSaves>());
}

TEST_F(SaveManagerTest, AChangeMarkedInTheQuittingFrameIsWritten) {
    for (const bool withCompositionRoot : {false, true}) {
        SCOPED_TRACE(withCompositionRoot ? "torn down by the root" : "quit moment");
        World quitting;
        {
            World::CreationBatch batch(quitting);
            if (withCompositionRoot)
                quitting.CreateObject("Root").AddComponent<SetupManagers>();
            quitting.CreateObject("Saves").AddComponent<SaveManager>();
        }
        auto record = SaveManager::Instance()->GetSave<PlotSaves>();
        // Writes the fresh record with no plots and clears its mark. The "id": 0 looked for below
        // can then come only from the write made by Quit, as no step follows the change.
        quitting.Step(0.02f);
        record->plots.push_back({});
        record->NeedSave = true;
        quitting.Quit();
        EXPECT_NE(quitting.System<SettingsSystem>().store().GetString(kKey).find("\"id\": 0"),
                  std::string::npos);
    }
}

TEST_F(SaveManagerTest, UnreadableTextIsKeptAsideAndAFreshRecordTakesOver) {
    // Well-formed JSON with 64 arrays nested inside the object, so a plain parse would accept it;
    // it still has to be set aside.
    const std::string tooDeep = "{\"plots\": " + std::string(64, '[') + std::string(64, ']') + "}";
    struct Case {
        std::string text;
        bool earlierBackup;
        std::string backupKey;
    };
    const std::string base(kKey);
    // In turn: text cut off inside an array, the normal stored form without its closing brace,
    // nesting that is too deep, and valid JSON that is not an object. The last finds ".unreadable"
    // taken and must go to ".unreadable.2", leaving the older backup as it was.
    for (const Case& c :
         {Case{"{\"plots\": [", false, base + ".unreadable"},
          Case{"{\n    \"plots\": [],\n    \"NeedSave\": false\n", false, base + ".unreadable"},
          Case{tooDeep, false, base + ".unreadable"}, Case{"[]", true, base + ".unreadable.2"}}) {
        SCOPED_TRACE(c.text.substr(0, 20));
        World fresh;
        SettingsStore& store = fresh.System<SettingsSystem>().store();
        store.SetString(kKey, c.text);
        // An unrelated setting, there to show that setting a save aside leaves other keys alone.
        store.SetInt("TestRes", 120);
        if (c.earlierBackup)
            store.SetString(base + ".unreadable", "older");
        LogCapture log;
        SaveManager& saves = fresh.CreateObject("Saves").AddComponent<SaveManager>();

        auto record = saves.GetSave<PlotSaves>();
        EXPECT_TRUE(record->plots.empty());
        EXPECT_TRUE(record->NeedSave);
        EXPECT_EQ(store.GetString(c.backupKey), c.text);
        if (c.earlierBackup) {
            EXPECT_EQ(store.GetString(base + ".unreadable"), "older");
        }
        EXPECT_EQ(store.GetInt("TestRes"), 120);
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 2u);
        // A result of 0 from find means the message starts with this text; whatever follows it is
        // not checked.
        EXPECT_EQ(errors[1].find("Unreadable save " + base + " kept under " + c.backupKey), 0u)
            << errors[1];

        // The fresh record is marked, so the step writes it over the unreadable text, which from
        // then on exists only under the backup key.
        fresh.Step(0.02f);
        EXPECT_EQ(store.GetString(kKey), "{\n    \"plots\": [],\n    \"NeedSave\": false\n}");
    }
}

}  // namespace
}  // namespace hexisle
