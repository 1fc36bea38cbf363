// The durable key-value store the game keeps its progress in: reads from memory, changes flushed
// to its backend (SQLite on the desktop) in one transaction per frame that made any.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/settings_backend.hpp"
#include "platform/settings/settings_database.hpp"
#include "platform/settings/settings_store_error.hpp"
#include "platform/settings/settings_value.hpp"

namespace hexisle {

class SettingsStore {
  public:
    // No file; the same SQL runs against an in-memory database (where SQLite is not built in,
    // the values are only kept in memory).
    [[nodiscard]] static std::unique_ptr<SettingsStore> InMemory();
    // Opens or creates the file (and its folders); throws SettingsStoreError rather than start
    // empty over a file it cannot read as ours.
    [[nodiscard]] static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& path);
    // $XDG_DATA_HOME/hexisle/settings.db, else ~/.local/share/hexisle/settings.db.
    [[nodiscard]] static std::filesystem::path DefaultPath();

    explicit SettingsStore(SettingsDatabase database);
    explicit SettingsStore(std::unique_ptr<SettingsBackend> backend);
    // Flushes what is still pending.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key holds one value of one type; reading it as another type gives the default.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Takes the text over without a copy (long texts such as saves).
    void SetString(std::string_view key, std::string&& value);
    void SetString(std::string_view key, const char* value) {
        SetString(key, std::string_view(value));
    }
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = "") const;

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes now. True when nothing is left pending.
    bool Save() { return FlushIfDirty(); }
    // Called at the end of each frame and on quit; without changes it touches nothing. A failed
    // write is logged and kept for the next call. A value the file refuses by itself (over its
    // size limit) is logged once for its key and left out; the frame's other keys are written.
    bool FlushIfDirty();
    // Lets another game open the file; a later write takes the lock again, or fails while the
    // other game holds it.
    void ReleaseLock() { backend_->ReleaseLock(); }

    // For the debug inspector, in key order.
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] std::vector<SettingsEntry> Entries() const;

    [[nodiscard]] bool HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
    [[nodiscard]] int transactionsCommitted() const { return transactionsCommitted_; }
    [[nodiscard]] const std::string& name() const { return backend_->name(); }

  private:
    void Put(std::string_view key, SettingsValue value);
    void MarkDirty(std::string_view key);
    void ReportRefusals(const std::vector<SettingsRefusal>& refused);
    template <class T>
    [[nodiscard]] const T* Find(std::string_view key) const;

    std::unique_ptr<SettingsBackend> backend_;
    std::map<std::string, SettingsValue, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;  // written or deleted since the last flush
    bool clearAll_ = false;
    std::string lastWriteError_;  // a failure repeated every frame is logged once
    std::set<std::string, std::less<>> refusedKeys_;  // logged, until written or deleted
    int transactionsCommitted_ = 0;
};

}  // namespace hexisle
