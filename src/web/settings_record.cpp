// Turns settings values into the page's JSON entries and back.
#include "web/settings_record.hpp"

#include <algorithm>
#include <optional>

#include "platform/json/json.hpp"

namespace hexisle {
namespace {

// Reading parses the text, drops the entries that do not fit and sorts the rest by key; writing
// gathers changes into one JSON object. Both directions share the type number: ValueOf uses it to
// decide which kind of JSON value to accept, and WriteSettingsChanges takes it from the value
// itself.
std::optional<SettingsValue> ValueOf(const Json& type, const Json& value) {
    if (!type.is_number_integer())
        return std::nullopt;
    switch (static_cast<SettingsType>(type.get<int>())) {
        case SettingsType::Int:
            if (value.is_number_integer())
                return SettingsValue(value.get<std::int32_t>());
            break;
        case SettingsType::Float:
            // Whole numbers are accepted too, since JavaScript writes 2.0 as 2.
            if (value.is_number())
                return SettingsValue(value.get<float>());
            break;
        case SettingsType::String:
            if (value.is_string())
                return SettingsValue(value.get<std::string>());
            break;
    }
    return std::nullopt;
}

Json JsonOf(const SettingsValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

}  // namespace

std::vector<SettingsEntry> ReadSettingsRecord(std::string_view json) {
    // Parsing does not throw here: broken text gives a discarded value, which is no array, so the
    // result is empty.
    const Json record = Json::parse(json, nullptr, false);
    std::vector<SettingsEntry> entries;
    if (!record.is_array())
        return entries;
    for (const Json& entry : record) {
        // The size is checked before the elements are indexed, and a bad entry costs only itself.
        if (!entry.is_array() || entry.size() != 3 || !entry[0].is_string())
            continue;
        if (std::optional<SettingsValue> value = ValueOf(entry[1], entry[2]))
            entries.push_back({entry[0].get<std::string>(), std::move(*value)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const SettingsEntry& a, const SettingsEntry& b) { return a.key < b.key; });
    return entries;
}

std::string WriteSettingsChanges(bool clearAll, std::span<const SettingsChange> changes) {
    Json set = Json::array();
    Json erased = Json::array();
    for (const SettingsChange& change : changes) {
        // A change without a value stands for an erased key.
        if (change.value)
            set.push_back(
                {change.key, static_cast<int>(TypeOf(*change.value)), JsonOf(*change.value)});
        else
            erased.push_back(change.key);
    }
    const Json batch = {
        {"clear", clearAll}, {"set", std::move(set)}, {"delete", std::move(erased)}};
    // Invalid UTF-8 in a key or string becomes the replacement character instead of an exception.
    return batch.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hexisle
