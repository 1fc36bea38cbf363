// The typed values of the settings store and the entry view of its debug inspector.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace hexisle {

// The numbers are the kinds written to the file: append only, never renumber.
enum class SettingsType { Int = 0, Float = 1, String = 2 };

// Alternatives in the order of SettingsType.
using SettingsValue = std::variant<std::int32_t, float, std::string>;

[[nodiscard]] constexpr SettingsType TypeOf(const SettingsValue& value) {
    return static_cast<SettingsType>(value.index());
}

[[nodiscard]] constexpr std::string_view ToString(SettingsType type) {
    switch (type) {
        case SettingsType::Int:
            return "int";
        case SettingsType::Float:
            return "float";
        case SettingsType::String:
            return "string";
    }
    return "?";
}

struct SettingsEntry {
    std::string key;
    SettingsValue value;

    [[nodiscard]] SettingsType type() const { return TypeOf(value); }
    friend bool operator==(const SettingsEntry&, const SettingsEntry&) = default;
};

}  // namespace hexisle
