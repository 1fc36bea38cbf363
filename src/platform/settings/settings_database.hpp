// The SQLite file behind the settings store: recognising our own format, reading every entry,
// writing a batch of changes in one transaction.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/settings_backend.hpp"
#include "platform/settings/settings_value.hpp"
#include "platform/settings/sqlite_connection.hpp"
#include "platform/settings/store_lock.hpp"

namespace hexisle {

class SettingsDatabase final : public SettingsBackend {
  public:
    // Creates the file (0600) and its folders (0700) when missing, and holds the file exclusively
    // until destroyed. Throws SettingsStoreError for a file that cannot be opened or written, is
    // held by another game, is not SQLite, or is SQLite but not a settings store of ours.
    [[nodiscard]] static SettingsDatabase Open(const std::filesystem::path& path);
    // Same schema, no file: tests run the same statements as the game.
    [[nodiscard]] static SettingsDatabase OpenInMemory();

    // Entries in key order.
    [[nodiscard]] std::vector<SettingsEntry> ReadAll() const override;

    // One transaction. A value the file refuses by itself (longer than its limit) is left out
    // and answered; any other failure throws SqliteError and leaves the file as before. A file
    // whose lock was let go is locked again first; held by another game, that fails as
    // SQLITE_BUSY.
    [[nodiscard]] std::vector<SettingsRefusal> Write(
        bool clearAll, std::span<const SettingsChange> changes) override;
    void ReleaseLock() override { lock_.reset(); }

    // Values longer than this are refused (SQLite's own limit is a gigabyte).
    void LimitValueBytes(int bytes) { connection_.LimitLength(bytes); }

    // The file for log lines and errors.
    [[nodiscard]] const std::string& name() const override { return name_; }

  private:
    // Prepared once; a frame's flush only binds and steps.
    struct Writes {
        SqliteStatement begin, commit, rollback, upsertOne, upsertMany, erase, eraseAll;
    };

    SettingsDatabase(std::string name, std::optional<StoreLock> lock, SqliteConnection connection);
    void UpsertOne(const SettingsChange& change, std::vector<SettingsRefusal>& refused);
    [[nodiscard]] static SettingsDatabase Start(std::string name, std::optional<StoreLock> lock,
                                                SqliteConnection connection);

    std::string name_;
    bool lockable_ = false;  // a file, not memory
    // Declared before the connection, so it is let go only once the connection is closed.
    std::optional<StoreLock> lock_;
    SqliteConnection connection_;
    Writes writes_;
};

}  // namespace hexisle
