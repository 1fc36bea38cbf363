// SaveManager: keeps the game's structured save records, one per record class, each stored as
// indented JSON text in the settings store under "save_" + the record's full name.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "frame/json_record_strict.hpp"
#include "frame/save_data.hpp"
#include "frame/singleton.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

class SettingsStore;

// Contract:
// - GetSave<T> loads a record on first use, or makes a fresh one marked for writing; every
//   caller shares the one record.
// - A record marked with NeedSave is written once by the next pass: each frame after LateUpdate
//   of the manager, when the application quits, and when the manager is destroyed. Writing
//   hands the text to the settings store, which flushes by its own rules.
// - Stored text that cannot be read (malformed, nested deeper than 64 levels, not an object, a
//   key given twice in one object, an array or object of more values than the record's bound,
//   a value of the wrong shape for its member) is moved to "<key>.unreadable" (an earlier backup
//   is kept: the next free "<key>.unreadable.N"), logged as an error naming the key, and a fresh
//   record takes its place. Members the record lacks are accepted.
class SaveManager : public Singleton<SaveManager> {
  public:
    static constexpr std::string_view kClassName = "SaveManager";
    static constexpr int kMaxSaveDepth = 64;
    static constexpr std::string_view kNeedSave = "NeedSave";
    // Values one array or object of a stored record may hold, unless its owner sets a bound.
    static constexpr std::size_t kMaxSaveElements = std::size_t{1} << 20;
    // The start-up line of each save read: its key and size (a save runs to a megabyte).
    static constexpr std::string_view kLoadedLog = "Loaded save ";

    template <SaveRecord T>
    [[nodiscard]] static std::string KeyOf() {
        return "save_" + std::string(T::kFullName);
    }

    // `maxElements` bounds each array and object of the stored text; it matters only when the
    // record is read.
    template <SaveRecord T>
    [[nodiscard]] std::shared_ptr<T> GetSave(std::size_t maxElements = kMaxSaveElements);
    // The record of T in memory, not shared: for a holder that asks on every call whether its
    // handle is still the one kept here (no count of owners changes). None before first use and
    // after ClearSave.
    template <SaveRecord T>
    [[nodiscard]] const T* Loaded() const noexcept {
        const Entry* entry = Find(typeid(T));
        return entry ? static_cast<const T*>(entry->record.get()) : nullptr;
    }
    [[nodiscard]] bool HasSave(std::string_view key) const;
    template <SaveRecord T>
    [[nodiscard]] bool HasSave() const {
        return HasSave(KeyOf<T>());
    }
    // Reads the stored record into memory; none when nothing readable is stored. Loading a
    // class that is already in memory is a programming error.
    template <SaveRecord T>
    std::shared_ptr<T> Load(std::size_t maxElements = kMaxSaveElements);
    // Deletes the stored record and forgets it; a holder's copy is no longer written.
    template <SaveRecord T>
    void ClearSave();
    // Writes the record of T now; T must be in memory.
    template <SaveRecord T>
    void Save() {
        Save(std::type_index(typeid(T)), T::kFullName);
    }

    // Writes every marked record.
    void SavePass();

    void LateUpdate() override { SavePass(); }
    void OnApplicationQuit() override { SavePass(); }
    void OnDestroy() override;

  private:
    struct Entry {
        std::type_index type;
        const std::type_info* typeInfo;  // of `type`, compared first
        std::string key;
        std::shared_ptr<ISaveData> record;
        std::string (*write)(const ISaveData&);
    };

    template <SaveRecord T>
    static std::string Write(const ISaveData& record) {
        // The record's last property; cleared before writing.
        return WriteRecordIndented(static_cast<const T&>(record), kNeedSave, false);
    }
    template <SaveRecord T>
    void Remember(std::shared_ptr<T> record) {
        saves_.push_back(
            {std::type_index(typeid(T)), &typeid(T), KeyOf<T>(), std::move(record), &Write<T>});
    }

    [[nodiscard]] SettingsStore& store() const;
    [[nodiscard]] Entry* Find(std::type_index type) noexcept;
    [[nodiscard]] const Entry* Find(std::type_index type) const noexcept;
    [[nodiscard]] const Entry* Find(const std::type_info& type) const noexcept;
    void Save(std::type_index type, std::string_view name);
    void Write(Entry& entry);
    // The stored object into `out`, its text logged; false when nothing is stored or after
    // moving unreadable text aside.
    [[nodiscard]] bool ReadStored(const std::string& key, std::size_t maxElements, Json& out);
    // Moves the stored text of `key` aside.
    void KeepUnreadable(const std::string& key, const std::string& why);
    void DeleteKey(const std::string& key);

    std::vector<Entry> saves_;  // in the order the records were first used
};

template <SaveRecord T>
std::shared_ptr<T> SaveManager::GetSave(std::size_t maxElements) {
    if (Entry* entry = Find(std::type_index(typeid(T))))
        return std::static_pointer_cast<T>(entry->record);
    if (std::shared_ptr<T> loaded = Load<T>(maxElements))
        return loaded;
    auto fresh = std::make_shared<T>();
    fresh->NeedSave = true;
    Remember(fresh);
    return fresh;
}

template <SaveRecord T>
std::shared_ptr<T> SaveManager::Load(std::size_t maxElements) {
    if (Find(std::type_index(typeid(T))))
        throw std::logic_error("Save already loaded: " + std::string(T::kFullName));
    const std::string key = KeyOf<T>();
    Json stored;
    if (!ReadStored(key, maxElements, stored))
        return nullptr;
    auto record = std::make_shared<T>();
    // Read tolerantly, a wrong element became a default record: a hex of id 0, hidden.
    std::optional<std::string> wrong = ReadMembersStrictly(stored, *record);
    if (!wrong)
        wrong = ReadMemberStrictly(stored, kNeedSave, record->NeedSave);
    if (wrong) {
        KeepUnreadable(key, *wrong);
        return nullptr;
    }
    Remember(record);
    return record;
}

template <SaveRecord T>
void SaveManager::ClearSave() {
    const std::type_index type(typeid(T));
    std::erase_if(saves_, [&](const Entry& e) { return e.type == type; });
    DeleteKey(KeyOf<T>());
}

}  // namespace hexisle
