// SettingsBackend: where the settings store's values live between runs (a SQLite file on the
// desktop, the browser's database in a page, memory in tests).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/settings_value.hpp"

namespace hexisle {

// One key to write; no value means the key is deleted.
struct SettingsChange {
    std::string_view key;
    const SettingsValue* value = nullptr;
};

// A key whose value the backend refused on its own (too long); the batch went on without it.
struct SettingsRefusal {
    std::string key;
    std::string error;
};

class SettingsBackend {
  public:
    virtual ~SettingsBackend() = default;

    // Entries in key order.
    [[nodiscard]] virtual std::vector<SettingsEntry> ReadAll() const = 0;
    // One batch, all or nothing, but for the refusals answered. Any other failure throws
    // std::runtime_error and leaves the stored values as before.
    [[nodiscard]] virtual std::vector<SettingsRefusal> Write(
        bool clearAll, std::span<const SettingsChange> changes) = 0;
    // Lets another game at the stored values; a later write takes them again.
    virtual void ReleaseLock() {}
    // For log lines and errors.
    [[nodiscard]] virtual const std::string& name() const = 0;
};

}  // namespace hexisle
