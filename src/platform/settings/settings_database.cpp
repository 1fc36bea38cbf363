// Format recognition, schema creation and batched writes of the settings file.
#include "platform/settings/settings_database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/settings/settings_store_error.hpp"

namespace hexisle {
namespace {

// "HXIS" in the file header marks the database as ours; user_version is the layout's version.
constexpr std::int64_t kApplicationId = 0x48584953;
// 2: rows keyed through an index of their own; 1 (read, and upgraded when writable) kept the
// whole row in the key's b-tree.
constexpr std::int64_t kFormatVersion = 2;
constexpr std::int64_t kKeyedRowsVersion = 1;
constexpr std::string_view kColumns = "key, kind, value";
constexpr std::string_view kInMemoryName = "(in memory)";

// `value` has no declared type, so SQLite keeps each value's own storage class and never turns
// a numeric-looking string into a number. The CHECK avoids IN (...), which builds a temporary
// table on every insert and tripled the flush time. Rows sit apart from the key's index: with
// the row in the key's b-tree (format 1), every search that passed a save of a megabyte read
// all of it, and a flush of one such save copied it five times.
constexpr std::string_view kTableColumns =
    " (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 2), value)";
constexpr std::string_view kUpgradeTable = "settings_upgrade";

static_assert(static_cast<int>(SettingsType::Int) == 0 &&
              static_cast<int>(SettingsType::Float) == 1 &&
              static_cast<int>(SettingsType::String) == 2);

SettingsStoreError Problem(std::string_view name, std::string_view problem) {
    return SettingsStoreError("Settings store \"" + std::string(name) +
                              "\": " + std::string(problem));
}

// A game that cannot write its store would lose everything played, so it does not start.
SettingsStoreError ReadOnly(std::string_view name, const std::filesystem::path& folder) {
    return Problem(name, "cannot be written (the file or its folder \"" + folder.string() +
                             "\" is read-only); the game would lose the progress of this "
                             "run, so it does not start");
}

// Each missing folder is made for its user only, whatever the umask.
void CreatePrivateFolders(const std::filesystem::path& folder) {
    if (folder.empty() || std::filesystem::is_directory(folder))
        return;
    CreatePrivateFolders(folder.parent_path());
    std::error_code error;
    if (std::filesystem::create_directory(folder, error) && !error)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    if (error)
        throw std::filesystem::filesystem_error("cannot create", folder, error);
}

// SQLite gives its WAL and SHM files the mode of the store, so 0600 here covers all three.
void CreatePrivateFile(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;  // already there (or not creatable, which SQLite reports)
    static_cast<void>(fchmod(fd, 0600));
    close(fd);
}

bool Writable(const std::filesystem::path& path) {
    return access(path.c_str(), W_OK) == 0;
}

enum class Format { Empty, KeyedRows, Ours };

// Throws the problem when the database is someone else's or of a layout this build cannot use.
Format Recognise(std::string_view name, const SqliteConnection& connection) {
    // The first read of the header is where a file that is not SQLite shows.
    const std::int64_t applicationId = connection.QueryInt("PRAGMA application_id");
    const std::int64_t version = connection.QueryInt("PRAGMA user_version");
    const std::int64_t objects = connection.QueryInt("SELECT count(*) FROM sqlite_master");
    if (applicationId == 0 && objects == 0)
        return Format::Empty;

    if (applicationId != kApplicationId) {
        const std::string tables = connection.QueryText(
            "SELECT group_concat(name, ', ') FROM "
            "(SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name)");
        throw Problem(
            name, "an SQLite database of another program, not a settings store (application id " +
                      std::to_string(applicationId) +
                      ", tables: " + (tables.empty() ? "none" : tables) + ")");
    }
    if (version > kFormatVersion) {
        throw Problem(name, "written by a newer version of the game (format " +
                                std::to_string(version) + ", this build reads up to " +
                                std::to_string(kFormatVersion) + ")");
    }
    const std::string columns = connection.QueryText(
        "SELECT group_concat(name, ', ') FROM "
        "(SELECT name FROM pragma_table_info('settings') ORDER BY cid)");
    if (version < 1 || columns != kColumns) {
        throw Problem(name, "damaged settings store (format " + std::to_string(version) +
                                ", settings columns: " + (columns.empty() ? "none" : columns) +
                                ")");
    }
    return version == kKeyedRowsVersion ? Format::KeyedRows : Format::Ours;
}

// Rows per statement in a large flush: the per-statement cost of SQLite was half of a flush of
// a thousand keys.
constexpr int kRowsPerUpsert = 64;

// Only placeholders are joined here; keys and values are always bound.
std::string UpsertSql(int rows) {
    std::string sql = "INSERT INTO settings (key, kind, value) VALUES (?, ?, ?)";
    for (int i = 1; i < rows; ++i)
        sql += ", (?, ?, ?)";
    return sql + " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
}

void BindRow(SqliteStatement& upsert, int row, std::string_view key, const SettingsValue& value) {
    const int first = row * 3 + 1;
    upsert.BindText(first, key);
    upsert.BindInt(first + 1, static_cast<int>(TypeOf(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        upsert.BindInt(first + 2, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        upsert.BindDouble(first + 2, *f);
    } else {
        upsert.BindText(first + 2, std::get<std::string>(value));
    }
}

void CreateSchema(const SqliteConnection& connection) {
    connection.Execute("BEGIN IMMEDIATE");
    connection.Execute("CREATE TABLE settings" + std::string(kTableColumns));
    connection.Execute("PRAGMA application_id = " + std::to_string(kApplicationId));
    connection.Execute("PRAGMA user_version = " + std::to_string(kFormatVersion));
    connection.Execute("COMMIT");
}

// Copies a format 1 table into the current layout in one transaction; the file stays as it was
// when anything fails (busy, full disk), and the same statements work on either layout.
void UpgradeKeyedRows(std::string_view name, const SqliteConnection& connection) {
    if (connection.ReadOnly())
        return;
    const std::string upgrade(kUpgradeTable);
    try {
        connection.Execute("BEGIN IMMEDIATE");
        connection.Execute("CREATE TABLE " + upgrade + std::string(kTableColumns));
        connection.Execute("INSERT INTO " + upgrade +
                           " (key, kind, value) SELECT key, kind, value FROM settings");
        connection.Execute("DROP TABLE settings");
        connection.Execute("ALTER TABLE " + upgrade + " RENAME TO settings");
        connection.Execute("PRAGMA user_version = " + std::to_string(kFormatVersion));
        connection.Execute("COMMIT");
    } catch (const SqliteError& e) {
        if (connection.InTransaction()) {
            try {
                connection.Execute("ROLLBACK");
            } catch (const SqliteError&) {
                // SQLite may have rolled back on its own already.
            }
        }
        Log::Warning("Settings store \"" + std::string(name) +
                     "\": kept in format 1, the upgrade failed (" + e.what() + ")");
    }
}

// SQLite undoes only the statement that hit its length limit; the transaction goes on.
bool RefusedOnItsOwn(const SqliteError& error, const SqliteConnection& connection) {
    return error.code() == SQLITE_TOOBIG && connection.InTransaction();
}

}  // namespace

SettingsDatabase::SettingsDatabase(std::string name, std::optional<StoreLock> lock,
                                   SqliteConnection connection)
    : name_(std::move(name)),
      lockable_(lock.has_value()),
      lock_(std::move(lock)),
      connection_(std::move(connection)),
      writes_{connection_.Prepare("BEGIN IMMEDIATE"),
              connection_.Prepare("COMMIT"),
              connection_.Prepare("ROLLBACK"),
              connection_.Prepare(UpsertSql(1)),
              connection_.Prepare(UpsertSql(kRowsPerUpsert)),
              connection_.Prepare("DELETE FROM settings WHERE key = ?1"),
              connection_.Prepare("DELETE FROM settings")} {}

SettingsDatabase SettingsDatabase::Start(std::string name, std::optional<StoreLock> lock,
                                         SqliteConnection connection) {
    const Format format = Recognise(name, connection);
    if (format == Format::Empty)
        CreateSchema(connection);
    else if (format == Format::KeyedRows)
        UpgradeKeyedRows(name, connection);
    // WAL keeps a flush to one append; NORMAL skips the sync per commit, so a power cut can cost
    // the last frames but never corrupts the file.
    const bool inMemory = name == kInMemoryName;
    if (!inMemory && connection.QueryText("PRAGMA journal_mode = WAL") != "wal") {
        Log::Warning("Settings store \"" + name + "\": WAL journal unavailable, using the default");
    }
    connection.Execute("PRAGMA synchronous = NORMAL");
    if (connection.ReadOnly())
        throw ReadOnly(name, std::filesystem::path(name).parent_path());
    return SettingsDatabase(std::move(name), std::move(lock), std::move(connection));
}

SettingsDatabase SettingsDatabase::Open(const std::filesystem::path& path) {
    std::string name = path.string();
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    try {
        CreatePrivateFolders(path.parent_path());
    } catch (const std::filesystem::filesystem_error& e) {
        throw Problem(name, "cannot create its folder: " + e.code().message());
    }
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw Problem(name, "is a folder, not a file");
    if (!Writable(folder) || (std::filesystem::exists(path, error) && !Writable(path)))
        throw ReadOnly(name, folder);
    std::optional<StoreLock> lock;
    try {
        lock = StoreLock::Take(path);
    } catch (const StoreLockHeld& held) {
        throw Problem(name, "in use by another game (" + held.holder() + "); the data folder \"" +
                                folder.string() + "\" serves one game at a time");
    } catch (const std::system_error& e) {
        throw Problem(name, std::string("cannot be locked: ") + e.what());
    }
    CreatePrivateFile(path);
    try {
        SqliteConnection connection(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        return Start(name, std::move(lock), std::move(connection));
    } catch (const SqliteError& e) {
        if (e.code() == SQLITE_NOTADB) {
            throw Problem(name, std::string("not an SQLite database (") + e.what() + ")");
        }
        throw Problem(name, std::string("cannot be opened: ") + e.what());
    }
}

SettingsDatabase SettingsDatabase::OpenInMemory() {
    try {
        return Start(std::string(kInMemoryName), std::nullopt,
                     SqliteConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
    } catch (const SqliteError& e) {
        throw Problem(kInMemoryName, std::string("cannot be opened: ") + e.what());
    }
}

std::vector<SettingsEntry> SettingsDatabase::ReadAll() const {
    std::vector<SettingsEntry> entries;
    try {
        SqliteStatement rows =
            connection_.Prepare("SELECT key, kind, value FROM settings ORDER BY key");
        while (rows.Step()) {
            std::string key(rows.ColumnText(0));
            switch (rows.ColumnInt(1)) {
                case static_cast<int>(SettingsType::Int):
                    entries.push_back(
                        {std::move(key), static_cast<std::int32_t>(rows.ColumnInt(2))});
                    break;
                case static_cast<int>(SettingsType::Float):
                    // SQLite stores a NaN as NULL.
                    entries.push_back({std::move(key),
                                       rows.IsNull(2) ? std::numeric_limits<float>::quiet_NaN()
                                                      : static_cast<float>(rows.ColumnDouble(2))});
                    break;
                default:  // the table's CHECK leaves only strings
                    entries.push_back({std::move(key), std::string(rows.ColumnText(2))});
                    break;
            }
        }
    } catch (const SqliteError& e) {
        throw Problem(name_, std::string("cannot be read: ") + e.what());
    }
    return entries;
}

void SettingsDatabase::UpsertOne(const SettingsChange& change,
                                 std::vector<SettingsRefusal>& refused) {
    try {
        BindRow(writes_.upsertOne, 0, change.key, *change.value);
        writes_.upsertOne.Run();
    } catch (const SqliteError& e) {
        writes_.upsertOne.Reset();
        if (!RefusedOnItsOwn(e, connection_))
            throw;
        refused.push_back({std::string(change.key), e.what()});
    }
}

std::vector<SettingsRefusal> SettingsDatabase::Write(bool clearAll,
                                                     std::span<const SettingsChange> changes) {
    if (lockable_ && !lock_) {
        try {
            lock_ = StoreLock::Take(name_);
        } catch (const StoreLockHeld& held) {
            throw SqliteError(SQLITE_BUSY, "in use by another game (" + held.holder() + ")");
        } catch (const std::system_error& e) {
            throw SqliteError(SQLITE_CANTOPEN, e.what());
        }
    }
    // IMMEDIATE takes the write lock up front, so a busy file fails before any work is done.
    writes_.begin.Run();
    try {
        if (clearAll)
            writes_.eraseAll.Run();
        std::vector<const SettingsChange*> upserts;
        upserts.reserve(changes.size());
        for (const SettingsChange& change : changes) {
            if (change.value != nullptr) {
                upserts.push_back(&change);
                continue;
            }
            writes_.erase.BindText(1, change.key);
            writes_.erase.Run();
        }
        std::vector<SettingsRefusal> refused;
        std::size_t next = 0;
        for (; upserts.size() - next >= kRowsPerUpsert; next += kRowsPerUpsert) {
            try {
                for (int row = 0; row < kRowsPerUpsert; ++row) {
                    const SettingsChange& change = *upserts[next + row];
                    BindRow(writes_.upsertMany, row, change.key, *change.value);
                }
                writes_.upsertMany.Run();
            } catch (const SqliteError& e) {
                writes_.upsertMany.Reset();
                if (!RefusedOnItsOwn(e, connection_))
                    throw;
                // One of the rows: find it and write the others.
                for (int row = 0; row < kRowsPerUpsert; ++row)
                    UpsertOne(*upserts[next + row], refused);
            }
        }
        for (; next < upserts.size(); ++next)
            UpsertOne(*upserts[next], refused);
        writes_.commit.Run();
        return refused;
    } catch (const SqliteError&) {
        writes_.upsertOne.Reset();
        writes_.upsertMany.Reset();
        writes_.erase.Reset();
        if (connection_.InTransaction()) {
            try {
                writes_.rollback.Run();
            } catch (const SqliteError&) {
                // SQLite may have rolled back on its own already.
            }
        }
        throw;
    }
}

}  // namespace hexisle
