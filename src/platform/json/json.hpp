// JSON for the save store: ordered documents, indented writing, depth-limited parsing and
// tolerant member reading.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace hexisle {

// Members keep the order they were written in, so a record reads like its declaration.
using Json = nlohmann::ordered_json;

// One member per line, nested levels indented by four spaces.
[[nodiscard]] std::string WriteIndented(const Json& value);

// Nothing on text the JSON library refuses for any reason (malformed, a number beyond a double)
// or text nested deeper than maxDepth; `error` then says why.
// The depth is checked before parsing, so hostile nesting never reaches the parser.
[[nodiscard]] std::optional<Json> ParseLimited(std::string_view text, int maxDepth = 64,
                                               std::string* error = nullptr);

namespace json_detail {

template <class T>
bool ReadValue(const Json& value, T& out) {
    if constexpr (std::same_as<T, bool>) {
        if (!value.is_boolean())
            return false;
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadValue(value, raw))
            return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::integral<T>) {
        // A fraction or an out-of-range number is a wrong type, not something to truncate.
        if (value.is_number_unsigned()) {
            const auto raw = value.get<std::uint64_t>();
            if (raw > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(raw);
            return true;
        }
        if (value.is_number_integer()) {
            const auto raw = value.get<std::int64_t>();
            if (!std::in_range<T>(raw))
                return false;
            out = static_cast<T>(raw);
            return true;
        }
        return false;
    } else if constexpr (std::floating_point<T>) {
        if (!value.is_number())
            return false;
        out = value.get<T>();
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!value.is_string())
            return false;
        out = value.get_ref<const std::string&>();
        return true;
    } else {
        // Nested records and lists go through their own from_json; a mismatch inside them
        // makes the whole member a wrong type.
        try {
            out = value.get<T>();
            return true;
        } catch (const Json::exception&) {
            return false;
        }
    }
}

}  // namespace json_detail

// Sets `out` from object[key] and returns true; leaves it untouched when the member is absent,
// null or of another type (or `object` is no object). Extra members are someone else's business.
template <class T>
bool ReadMember(const Json& object, std::string_view key, T& out) {
    if (!object.is_object())
        return false;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return false;
    return json_detail::ReadValue(*it, out);
}

}  // namespace hexisle
