// The written values, kept in key order.
#include "platform/settings/memory_settings_backend.hpp"

namespace hexisle {

// Keeps settings in an ordered map, which ReadAll copies out in key order and Write updates in
// place, refusing no change.
std::vector<SettingsEntry> MemorySettingsBackend::ReadAll() const {
    std::vector<SettingsEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_)
        entries.push_back({key, value});
    return entries;
}

std::vector<SettingsRefusal> MemorySettingsBackend::Write(bool clearAll,
                                                          std::span<const SettingsChange> changes) {
    // Clearing comes first, so values in the same batch survive it.
    if (clearAll)
        values_.clear();
    // Applied in order, so the last change to a repeated key wins; deleting an absent key does
    // nothing.
    for (const SettingsChange& change : changes) {
        if (change.value)
            values_.insert_or_assign(std::string(change.key), *change.value);
        else if (const auto it = values_.find(change.key); it != values_.end())
            values_.erase(it);
    }
    return {};
}

}  // namespace hexisle
