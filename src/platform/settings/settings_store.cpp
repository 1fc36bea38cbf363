// In-memory values of the settings store and their batched flush.
#include "platform/settings/settings_store.hpp"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/settings/settings_path.hpp"

namespace hexisle {

// Keeps the settings in memory and sends the differences to a backend in batches. The constructor
// fills values_ from the backend once, and later reads come from values_ alone. Setters go through
// Put, which updates values_ and notes the key in dirty_; deletions drop the value and note the
// key, or set clearAll_ for the whole table. FlushIfDirty turns those notes into one Write call
// and drops them only when that call returns, so a failed batch stays pending. Nothing here locks,
// so calls on one store must not overlap.
std::filesystem::path SettingsStore::DefaultPath() {
    return DefaultSettingsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend)
    : backend_(std::move(backend)) {
    // Entries go straight into values_ rather than through Put, so a freshly loaded store has
    // nothing pending.
    for (SettingsEntry& entry : backend_->ReadAll()) {
        values_.emplace(std::move(entry.key), std::move(entry.value));
    }
}

SettingsStore::~SettingsStore() {
    try {
        FlushIfDirty();
    } catch (...) {
        // Failures were logged; a destructor must not throw.
    }
}

// Gives null both for a missing key and for a key holding another type, which is how the getters
// reach their default. The pointer leads into values_ and lasts until that entry is changed or
// erased.
template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// Values of different types compare unequal, so storing float 1.0 over int 1 counts as a change
// and replaces the type too.
void SettingsStore::Put(std::string_view key, SettingsValue value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        // The game rewrites unchanged values every frame; those need no transaction.
        return;
    } else {
        it->second = std::move(value);
    }
    MarkDirty(key);
}

void SettingsStore::MarkDirty(std::string_view key) {
    // A key rewritten every frame is usually pending already: no node to make and drop.
    if (!dirty_.contains(key))
        dirty_.emplace(key);
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}
void SettingsStore::SetString(std::string_view key, std::string&& value) {
    // A named rvalue reference is an lvalue; without the move the text would be copied.
    Put(key, std::move(value));
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    // The key is now in dirty_ but not in values_, and that absence is what the flush reads as a
    // deletion.
    dirty_.emplace(key);
}

void SettingsStore::DeleteAll() {
    // Deletions already pending survive this return: after DeleteKey of the last key, values_ is
    // empty but dirty_ still carries that key to the flush.
    if (values_.empty())
        return;
    values_.clear();
    // One DELETE of the table covers every pending key.
    dirty_.clear();
    clearAll_ = true;
}

bool SettingsStore::FlushIfDirty() {
    if (!HasPendingChanges())
        return true;
    std::vector<SettingsChange> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        // Only the latest state is sent, so a key set five times since the last flush makes one
        // change. The pointer leads into values_, which must stay untouched until Write returns.
        const auto it = values_.find(key);
        changes.push_back({key, it == values_.end() ? nullptr : &it->second});
    }
    std::vector<SettingsRefusal> refused;
    try {
        refused = backend_->Write(clearAll_, changes);
    } catch (const std::runtime_error& e) {
        if (lastWriteError_ != e.what()) {
            lastWriteError_ = e.what();
            Log::Error("Settings store \"" + name() + "\": could not write " +
                       std::to_string(changes.size() + (clearAll_ ? 1 : 0)) +
                       " changes, keeping them for the next try (" + lastWriteError_ + ")");
        }
        // dirty_ and clearAll_ are left as they were, so the next call builds the batch again with
        // any newer values.
        return false;
    }
    if (!lastWriteError_.empty()) {
        Log::Info("Settings store \"" + name() + "\": pending changes written");
        lastWriteError_.clear();
    }
    // Must run before the two resets below, because it reads dirty_ and clearAll_ to see what this
    // batch covered.
    ReportRefusals(refused);
    dirty_.clear();
    clearAll_ = false;
    ++transactionsCommitted_;
    return true;
}

void SettingsStore::ReportRefusals(const std::vector<SettingsRefusal>& refused) {
    if (refused.empty() && refusedKeys_.empty())
        return;
    // A refused value is not retried: it would fail again every frame. It stays readable here,
    // and the next change of its key tries again.
    std::set<std::string, std::less<>> still;
    // Keys outside this batch keep their refused mark; those in it lose the mark unless refused
    // again. With a and b marked and only b written, a stays and b goes, so a later refusal of b
    // is logged anew.
    if (!clearAll_)
        for (const std::string& key : refusedKeys_)
            if (!dirty_.contains(key))
                still.insert(key);
    for (const SettingsRefusal& refusal : refused) {
        if (!refusedKeys_.contains(refusal.key))
            Log::Error("Settings store \"" + name() + "\": could not write \"" + refusal.key +
                       "\" (" + refusal.error + "); the file keeps what it had under that key");
        still.insert(refusal.key);
    }
    refusedKeys_ = std::move(still);
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

std::vector<SettingsEntry> SettingsStore::Entries() const {
    std::vector<SettingsEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_)
        entries.push_back({key, value});
    return entries;
}

}  // namespace hexisle
