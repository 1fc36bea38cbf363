// SaveManager: the write pass, reading stored text, and keeping unreadable text aside.
#include "frame/save_manager.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/json/json_shape_scan.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {

SettingsStore& SaveManager::store() const {
    return world().System<SettingsSystem>().store();
}

bool SaveManager::HasSave(std::string_view key) const {
    return store().HasKey(key);
}

void SaveManager::DeleteKey(const std::string& key) {
    store().DeleteKey(key);
}

const SaveManager::Entry* SaveManager::Find(std::type_index type) const noexcept {
    const auto it =
        std::find_if(saves_.begin(), saves_.end(), [&](const Entry& e) { return e.type == type; });
    return it == saves_.end() ? nullptr : &*it;
}

const SaveManager::Entry* SaveManager::Find(const std::type_info& type) const noexcept {
    // The same class gives the same type_info object in one program: its address settles a
    // look-up before names are compared.
    for (const Entry& entry : saves_)
        if (entry.typeInfo == &type)
            return &entry;
    return Find(std::type_index(type));
}

SaveManager::Entry* SaveManager::Find(std::type_index type) noexcept {
    return const_cast<Entry*>(std::as_const(*this).Find(type));
}

void SaveManager::SavePass() {
    for (Entry& entry : saves_)
        if (entry.record->NeedSave)
            Write(entry);
}

void SaveManager::Save(std::type_index type, std::string_view name) {
    Entry* entry = Find(type);
    if (!entry)
        throw std::logic_error("Save not found: " + std::string(name));
    Write(*entry);
}

void SaveManager::Write(Entry& entry) {
    entry.record->NeedSave = false;
    store().SetString(entry.key, entry.write(*entry.record));
}

void SaveManager::OnDestroy() {
    // The composition root's quit tear-down may take this manager before its own quit moment:
    // a change marked in the last frame is still written.
    try {
        SavePass();
    } catch (const std::exception& e) {
        Log::Error(e.what(), this);
    }
    Singleton<SaveManager>::OnDestroy();
}

bool SaveManager::ReadStored(const std::string& key, std::size_t maxElements, Json& out) {
    const SettingsStore& settings = store();
    if (!settings.HasKey(key))
        return false;
    // A key holding a number reads as empty text, which is unreadable.
    const std::string text = settings.GetString(key);
    Log::Error(std::string(kLoadedLog) + key + " (" + std::to_string(text.size()) + " bytes)",
               this);
    // Before the tree: ten million elements would make a tree of gigabytes, and the parser
    // keeps only the last of two like-named members.
    if (const std::optional<JsonShapeProblem> shape =
            FindJsonShapeProblem(text, {.maxElements = maxElements, .maxDepth = kMaxSaveDepth})) {
        KeepUnreadable(key, shape->pointer + ": " + shape->problem);
        return false;
    }
    std::string why;
    if (std::optional<Json> parsed = ParseLimited(text, kMaxSaveDepth, &why)) {
        if (parsed->is_object()) {
            out = std::move(*parsed);
            return true;
        }
        why = "not a JSON object";
    }
    KeepUnreadable(key, why);
    return false;
}

void SaveManager::KeepUnreadable(const std::string& key, const std::string& why) {
    SettingsStore& settings = store();
    std::string backup = key + ".unreadable";
    for (int n = 2; settings.HasKey(backup); ++n)
        backup = key + ".unreadable." + std::to_string(n);
    settings.SetString(backup, settings.GetString(key));
    settings.DeleteKey(key);
    Log::Error("Unreadable save " + key + " kept under " + backup + ", starting afresh: " + why,
               this);
}

}  // namespace hexisle
