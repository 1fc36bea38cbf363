// The settings store's values as the page's store script keeps them: JSON entries
// [key, type, value], the type being SettingsType's number.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/settings_backend.hpp"

namespace hexisle {

// Entries in key order; entries of an unknown type or a value of the wrong kind are skipped.
// Text that is not a JSON array gives none.
[[nodiscard]] std::vector<SettingsEntry> ReadSettingsRecord(std::string_view json);

// {"clear":bool,"set":[[key,type,value],...],"delete":[key,...]}
[[nodiscard]] std::string WriteSettingsChanges(bool clearAll,
                                               std::span<const SettingsChange> changes);

}  // namespace hexisle
