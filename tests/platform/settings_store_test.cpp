// The settings store: values and types, per-frame transactions, surviving a reopen, refusing
// files that are not ours, and keeping changes through a failed write.
#include "platform/settings/settings_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_path.hpp"
#include "platform/settings/settings_system.hpp"
#include "temp_folder.hpp"

namespace hexisle {
namespace {

namespace fs = std::filesystem;

// A second connection to the same file, as another program (or a curious player) would have.
class RawDatabase {
  public:
    // SQLite usually hands back a handle even when opening fails, so db_ takes it before the
    // result is checked: it is then closed in either case, and its error text can still be read.
    explicit RawDatabase(const fs::path& path) {
        sqlite3* db = nullptr;
        const int rc = sqlite3_open(path.string().c_str(), &db);
        db_.reset(db);
        if (rc != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(db);
    }
    // A failing statement is recorded as a test failure without stopping the test. sqlite3_free
    // accepts the null left by a success.
    void Execute(const std::string& sql) const {
        char* error = nullptr;
        if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
        }
        sqlite3_free(error);
    }
    // Joins the first column of every row with nothing between, and writes NULL for a null, so it
    // suits queries that give one value. A failed query is recorded and returns whatever was
    // collected before it.
    [[nodiscard]] std::string Query(const std::string& sql) const {
        std::string out;
        // It captures nothing, so that it converts to the plain function pointer SQLite wants; the
        // string comes in through the pointer argument. Any result but 0 would stop the query.
        auto collect = [](void* target, int, char** values, char**) {
            *static_cast<std::string*>(target) += values[0] ? values[0] : "NULL";
            return 0;
        };
        if (sqlite3_exec(db_.get(), sql.c_str(), collect, &out, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_.get());
        }
        return out;
    }

  private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SettingsStoreTest, ValuesSurviveAReopenWithTheirTypes) {
    const TempFolder folder;
    const fs::path path = folder / "nested/data/settings.db";
    // The entries cover the empty key, both ends of the integers, the smallest float, text such as
    // 0042 that would come back as 42 if stored as a number, and a string with a zero byte, whose
    // length of 3 is given because a plain literal would end at the a.
    const std::vector<SettingsEntry> written = {
        {"", 5},
        {"TestRes", 1250},
        {"int_max", INT_MAX},
        {"int_min", INT_MIN},
        {"float", -2.75f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"digits_as_text", std::string("0042")},
        {"empty_text", std::string()},
        {"save_SaveHexes+HexesSaves", std::string("{\n    \"NeedSave\": false\n}")},
        {"utf8", std::string("\xC3\xAEle \xE2\x9B\xB5")},
        {"with_nul", std::string("a\0b", 3)},
    };
    {
        const auto store = SettingsStore::Open(path);
        for (const SettingsEntry& entry : written) {
            // Picks the setter by the type the variant holds. The branches are if constexpr
            // because the lambda is compiled for every type, and a string passed to SetInt would
            // not compile.
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, std::int32_t>)
                        store->SetInt(entry.key, v);
                    if constexpr (std::is_same_v<V, float>)
                        store->SetFloat(entry.key, v);
                    if constexpr (std::is_same_v<V, std::string>)
                        store->SetString(entry.key, v);
                },
                entry.value);
        }
        // Kept out of the list, since NaN is not equal to itself and would fail the comparison of
        // entries at the end.
        store->SetFloat("not_a_number", std::nanf(""));
        EXPECT_TRUE(store->Save());
        // Set after the last Save, so only the store's destructor can write it.
        store->SetInt("flushed_on_destruction", 1);
    }
    // Journal mode wal is recorded in the file, so a new connection reports it after the store has
    // closed.
    EXPECT_EQ(RawDatabase(path).Query("PRAGMA journal_mode"), "wal");

    const auto store = SettingsStore::Open(path);
    EXPECT_TRUE(std::isnan(store->GetFloat("not_a_number", 1.0f)));
    EXPECT_EQ(store->GetInt("flushed_on_destruction"), 1);
    store->DeleteKey("not_a_number");
    store->DeleteKey("flushed_on_destruction");
    std::vector<SettingsEntry> expected = written;
    // Entries come back in key order, so the written list is sorted the same way; the two extra
    // keys were deleted above.
    std::sort(expected.begin(), expected.end(),
              [](const auto& a, const auto& b) { return a.key < b.key; });
    EXPECT_EQ(store->Entries(), expected);
}

TEST(SettingsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    const auto store = SettingsStore::InMemory();
    store->SetInt("int", 3);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "7");

    // Nothing is converted: the text 7 is not read as the integer 7, nor the integer 3 as 3.0.
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetInt("string", -1), -1);
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetString("float", "none"), "none");
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");

    // A write under another type replaces the value and its type.
    store->SetString("int", "three");
    EXPECT_EQ(store->GetInt("int", -1), -1);
    EXPECT_EQ(store->GetString("int"), "three");
    EXPECT_TRUE(store->HasKey("int"));

    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"float", "int", "string"}));
    const std::vector<SettingsEntry> expected = {
        {"float", 2.5f}, {"int", std::string("three")}, {"string", std::string("7")}};
    EXPECT_EQ(store->Entries(), expected);
}

TEST(SettingsStoreTest, OneTransactionPerFrameThatChangedSomething) {
    const TempFolder folder;
    const fs::path path = folder / "settings.db";
    const auto store = SettingsStore::Open(path);
    const RawDatabase observer(path);
    const auto fileVersion = [&] { return observer.Query("PRAGMA data_version"); };

    for (int i = 0; i < 500; ++i)
        store->SetInt("HexId" + std::to_string(i) + "Resource0", i);
    store->SetFloat("volume", 0.5f);
    store->DeleteKey("HexId7Resource0");
    EXPECT_TRUE(store->FlushIfDirty());
    EXPECT_EQ(store->transactionsCommitted(), 1);
    // 500 integers plus volume minus the deleted HexId7 leave 500 rows; the next query leaves out
    // volume by its kind and finds 499.
    EXPECT_EQ(observer.Query("SELECT count(*) FROM settings"), "500");
    EXPECT_EQ(observer.Query("SELECT count(*) FROM settings WHERE kind = 0 AND "
                             "key = 'HexId' || value || 'Resource0'"),
              "499")
        << "every key holds its own value";
    // A commit per key would append at least one page per key to the journal.
    const auto journalPages = fs::file_size(path.string() + "-wal") / 4096;
    EXPECT_LT(journalPages, 100u);

    // Read again after the first commit, as the base that a flush without changes must leave
    // alone.
    const std::string version = fileVersion();
    EXPECT_TRUE(store->FlushIfDirty());
    store->SetInt("HexId1Resource0", 1);  // the value it already has
    store->DeleteKey("never_written");
    EXPECT_TRUE(store->FlushIfDirty());
    EXPECT_EQ(store->transactionsCommitted(), 1);
    EXPECT_EQ(fileVersion(), version) << "a frame without changes wrote to the file";

    store->SetInt("HexId1Resource0", 2);
    EXPECT_TRUE(store->FlushIfDirty());
    EXPECT_EQ(store->transactionsCommitted(), 2);
    EXPECT_NE(fileVersion(), version);
}

TEST(SettingsSystemTest, FlushesAtTheEndOfEachChangedFrameAndOnQuit) {
    const TempFolder folder;
    const fs::path path = folder / "settings.db";
    World world;
    SettingsSystem& settings = world.System<SettingsSystem>();
    settings.Replace(SettingsStore::Open(path));
    // Taken after Replace, so that it refers to the store on the file.
    SettingsStore& store = settings.store();

    store.SetInt("PlayerHexes", 3);
    store.SetInt("PlayerSpeedLevel", 2);
    store.SetString("save_SaveHexes+HexesSaves", "{}");
    EXPECT_TRUE(store.HasPendingChanges());
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.transactionsCommitted(), 1);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(store.transactionsCommitted(), 1);

    // No step follows, so the second commit can only come from Quit.
    store.SetInt("VIBRO", 0);
    world.Quit();
    EXPECT_EQ(store.transactionsCommitted(), 2);
    // Opening the file again while the world still exists also shows that Quit let go of its lock,
    // as a held file refuses a second open.
    EXPECT_EQ(SettingsStore::Open(path)->GetInt("VIBRO", -1), 0);
}

TEST(SettingsStoreTest, DeletionsSurviveAReopen) {
    const TempFolder folder;
    const fs::path path = folder / "settings.db";
    {
        const auto store = SettingsStore::Open(path);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        // Saved first so that the deletions below have rows in the file to remove.
        store->Save();
        store->DeleteKey("b");
        store->DeleteKey("c");
        store->SetInt("c", 4);  // deleted and written again in one frame
        store->Save();
    }
    {
        const auto store = SettingsStore::Open(path);
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c"}));
        EXPECT_EQ(store->GetInt("c"), 4);
        // Clear and write fall into one transaction, and their order matters: were the clear
        // applied last, privacy would be lost with the rest.
        store->DeleteAll();
        store->SetString("privacy", "after the clear");
        store->Save();
        EXPECT_EQ(store->transactionsCommitted(), 1);
    }
    const auto store = SettingsStore::Open(path);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"privacy"});
}

TEST(SettingsStoreTest, KeysWithQuotesAndSqlMetacharactersRoundTrip) {
    const TempFolder folder;
    const fs::path path = folder / "settings.db";
    // These are keys that can go astray when pasted into SQL or matched as a pattern: a quote ends
    // a literal, ?1 and :key look like parameters, and a_c as a LIKE pattern also matches abc.
    const std::vector<std::string> keys = {
        "'",
        "\"",
        "''",
        "it's",
        "'; DROP TABLE settings; --",
        "\" OR 1=1 --",
        "%",
        "_",
        "a_c",
        "abc",
        "\\",
        "?1",
        ":key",
        "@key",
        "$key",
        "(",
        ");",
        "/* */",
        "\n\t",
        "Forest_Opened",
    };
    {
        const auto store = SettingsStore::Open(path);
        for (const std::string& key : keys)
            store->SetString(key, key + "'\"; --");
        store->Save();
    }
    const auto store = SettingsStore::Open(path);
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(store->Keys(), sorted);
    for (const std::string& key : keys)
        EXPECT_EQ(store->GetString(key), key + "'\"; --") << key;
}

TEST(SettingsStoreTest, FilesThatAreNotOurStoreAreRefusedByName) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* problem;
    };
    const Case cases[] = {
        {"text file", [](const fs::path& p) { std::ofstream(p) << "TestRes=1250\nVIBRO=1\n"; },
         "not an SQLite database"},
        {"foreign database",
         [](const fs::path& p) { RawDatabase(p).Execute("CREATE TABLE players (id, name)"); },
         "another program"},
        {"foreign database with a table called settings",
         [](const fs::path& p) { RawDatabase(p).Execute("CREATE TABLE settings (name, value)"); },
         "another program"},
        {"ours from a newer game",
         [](const fs::path& p) {
             // The store is closed before the raw connection edits the file. 99 is above the 2
             // that the upgrade test reads from a current file, so the file counts as newer.
             SettingsStore::Open(p).reset();
             RawDatabase(p).Execute("PRAGMA user_version = 99");
         },
         "newer version"},
        {"ours with another layout",
         [](const fs::path& p) {
             SettingsStore::Open(p).reset();
             RawDatabase(p).Execute("ALTER TABLE settings RENAME COLUMN kind TO sort");
         },
         "damaged"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const fs::path path = folder / "settings.db";
        c.make(path);
        // A folder has no bytes to compare, so it gets an empty string and the check after the
        // refusal is skipped for it.
        const std::string before = fs::is_regular_file(path) ? ReadBytes(path) : "";
        try {
            const auto store = SettingsStore::Open(path);
            ADD_FAILURE() << "opened";
        } catch (const SettingsStoreError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(ReadBytes(path), before) << "the file was changed";
        }
    }

    // The parent of this path is a plain file, so the data folder cannot be made; that failure too
    // must arrive as a SettingsStoreError.
    const TempFolder folder;
    std::ofstream(folder / "file") << "x";
    EXPECT_THROW((void)SettingsStore::Open(folder / "file/settings.db"), SettingsStoreError);
}

TEST(SettingsStoreTest, AStoreOfTheFirstFormatIsReadAndUpgradedInPlace) {
    const TempFolder folder;
    const fs::path path = folder / "settings.db";
    // At 4096 bytes a page, 2,000,000 characters fill about 489 pages.
    const std::string save(2'000'000, 'x');  // a save spread over many pages
    {
        // The block closes this connection before the store opens the file and upgrades it.
        const RawDatabase old(path);
        old.Execute(
            "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK "
            "(kind BETWEEN 0 AND 2), value) WITHOUT ROWID");
        old.Execute("PRAGMA application_id = 1213745491");  // "HXIS"
        old.Execute("PRAGMA user_version = 1");
        old.Execute(
            "INSERT INTO settings VALUES ('coins', 0, 1250), ('volume', 1, 0.5), "
            "('name', 2, 'Isle'), ('save', 2, '" +
            save + "')");
    }
    {
        const auto store = SettingsStore::Open(path);
        EXPECT_EQ(store->GetInt("coins"), 1250);
        EXPECT_EQ(store->GetFloat("volume"), 0.5f);
        EXPECT_EQ(store->GetString("name"), "Isle");
        EXPECT_EQ(store->GetString("save"), save);
        // Changes one long and one short value after the upgrade; both are written when the store
        // is destroyed at the end of the block.
        store->SetString("save", save + "y");
        store->SetInt("coins", 7);
    }
    const RawDatabase upgraded(path);
    EXPECT_EQ(upgraded.Query("PRAGMA user_version"), "2");
    // sqlite_master keeps the CREATE text of each table, so a count of 0 means that the table was
    // rebuilt without that clause.
    EXPECT_EQ(upgraded.Query("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%WITHOUT ROWID%'"),
              "0");
    EXPECT_EQ(
        upgraded.Query("SELECT group_concat(key) FROM (SELECT key FROM settings ORDER BY key)"),
        "coins,name,save,volume");
    const auto reopened = SettingsStore::Open(path);
    EXPECT_EQ(reopened->GetInt("coins"), 7);
    EXPECT_EQ(reopened->GetString("save"), save + "y");
    EXPECT_EQ(reopened->GetFloat("volume"), 0.5f);
}

TEST(SettingsStoreTest, AFailedWriteIsLoggedAndRetriedAtTheNextFlush) {
    const TempFolder folder;
    const fs::path path = folder / "settings.db";
    const auto store = SettingsStore::Open(path);
    const RawDatabase other(path);
    other.Execute("BEGIN IMMEDIATE");  // holds the write lock

    const LogCapture log;
    store->SetInt("TestRes", 99);
    EXPECT_FALSE(store->FlushIfDirty());
    // The same failure again: it must return false once more but add no second line to the log.
    EXPECT_FALSE(store->FlushIfDirty());
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << "one line per failure, not per frame";
    EXPECT_NE(log.Messages(LogLevel::Error)[0].find(path.string()), std::string::npos);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->transactionsCommitted(), 0);

    other.Execute("COMMIT");
    // The next flush carries the retried TestRes and the new VIBRO in one transaction.
    store->SetInt("VIBRO", 1);
    EXPECT_TRUE(store->FlushIfDirty());
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->transactionsCommitted(), 1);
    EXPECT_EQ(other.Query("SELECT group_concat(key || '=' || value) FROM settings"),
              "TestRes=99,VIBRO=1");
}

// A value over the file's size limit failed the whole transaction, every frame, so nothing of the
// session was saved.
TEST(SettingsStoreTest, AValueTheFileRefusesIsLoggedOnceAndTheOtherKeysOfTheFrameAreWritten) {
    // 150 keys: the refused value sorts first, into a statement of many rows.
    for (const int keys : {3, 150}) {
        SCOPED_TRACE(keys);
        const TempFolder folder;
        const fs::path path = folder / "settings.db";
        {
            // The limit is set on the database before the store takes it over, so it holds from
            // the first write.
            SettingsDatabase database = SettingsDatabase::Open(path);
            database.LimitValueBytes(1000);
            SettingsStore store(std::move(database));
            const LogCapture log;
            for (int frame = 0; frame < 2; ++frame) {
                // 2000 and then 2001 characters: both exceed the limit of 1000, and the differing
                // values make the key change in the second frame too.
                store.SetString("big_save", std::string(2000 + frame, 'x'));
                for (int i = 0; i < keys; ++i)
                    store.SetInt("key" + std::to_string(i), frame * 1000 + i);
                // True although one value was refused: the other keys were written.
                EXPECT_TRUE(store.FlushIfDirty());
            }
            EXPECT_EQ(store.transactionsCommitted(), 2) << "still one per frame";
            const std::vector<std::string> errors = log.Messages(LogLevel::Error);
            ASSERT_EQ(errors.size(), 1u) << "once for the key, not once per frame";
            EXPECT_NE(errors[0].find("\"big_save\""), std::string::npos) << errors[0];
            EXPECT_EQ(store.GetString("big_save").size(), 2001u) << "still there to read";
            // Within the limit now, so the destructor can write the key that was refused before.
            store.SetString("big_save", "small again");
        }
        const auto reopened = SettingsStore::Open(path);
        EXPECT_EQ(reopened->GetString("big_save"), "small again");
        // The second frame's values are the ones kept: with frame 1, key2 holds 1 * 1000 + 2 =
        // 1002.
        for (int i = 0; i < keys; ++i)
            EXPECT_EQ(reopened->GetInt("key" + std::to_string(i)), 1000 + i);
    }
}

TEST(SettingsStoreTest, DefaultPathFollowsTheXdgDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty or relative data folder counts as unset, so the path falls back to .local/share
    // under the home folder.
    const Case cases[] = {
        {"/data", "/home/p", "/data/hexisle/settings.db"},
        {nullptr, "/home/p", "/home/p/.local/share/hexisle/settings.db"},
        {"", "/home/p", "/home/p/.local/share/hexisle/settings.db"},
        {"relative/data", "/home/p", "/home/p/.local/share/hexisle/settings.db"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultSettingsPath(c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "unset");
    }
    // With neither folder usable there is no path to fall back to, so the call must throw; the
    // line below does the same with a relative and an empty one.
    EXPECT_THROW((void)DefaultSettingsPath(nullptr, nullptr), SettingsStoreError);
    EXPECT_THROW((void)DefaultSettingsPath("relative", ""), SettingsStoreError);
}

}  // namespace
}  // namespace hexisle
