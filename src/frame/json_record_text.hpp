// JSON records as indented text straight from their member lists: the same bytes WriteIndented
// gives for the record's tree, without building the tree (a save of ten thousand hexes is
// rewritten on every frame that changes one).
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "frame/json_record.hpp"

namespace hexisle {

namespace json_text_detail {

// Nesting levels the indentation is cut from without allocating.
inline constexpr std::string_view kIndentSpaces =
    "                                                                ";

void AppendIndent(std::string& out, int depth);
void AppendName(std::string& out, std::string_view name);
void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, long long value);
void AppendUnsigned(std::string& out, unsigned long long value);
// Any other value: its tree written by WriteIndented, re-indented to `depth`.
void AppendTree(std::string& out, const Json& value, int depth);

// Integers the tree stores as numbers; character types are left to the tree's own rules.
template <class T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                       !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <JsonRecord T>
void AppendRecord(std::string& out, const T& record, int depth);

template <class M>
void AppendValue(std::string& out, const M& value, int depth) {
    if constexpr (json_record_detail::IsOptional<M>::value) {
        if (value) {
            AppendValue(out, *value, depth);
        } else {
            out += "null";
        }
    } else if constexpr (std::is_enum_v<M>) {
        AppendValue(out, static_cast<std::underlying_type_t<M>>(value), depth);
    } else if constexpr (std::same_as<M, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (PlainInteger<M> && std::is_signed_v<M>) {
        AppendInteger(out, value);
    } else if constexpr (PlainInteger<M>) {
        AppendUnsigned(out, value);
    } else if constexpr (std::same_as<M, std::string>) {
        AppendString(out, value);
    } else if constexpr (JsonRecord<M>) {
        AppendRecord(out, value, depth);
    } else if constexpr (IsVector<M>::value && !std::same_as<M, std::vector<bool>>) {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        bool first = true;
        for (const auto& item : value) {
            if (!first)
                out += ",\n";
            first = false;
            AppendIndent(out, depth + 1);
            AppendValue(out, item, depth + 1);
        }
        out += '\n';
        AppendIndent(out, depth);
        out += ']';
    } else {
        // Floats, custom serializers and other containers keep the tree's own formatting.
        Json tree;
        json_record_detail::WriteValue(tree, value);
        AppendTree(out, tree, depth);
    }
}

// A member written twice keeps its first place and its last value in the tree; the text
// writer would list it twice, so such records take the tree's way.
template <JsonRecord T>
[[nodiscard]] constexpr bool HasRepeatedMember(std::string_view extra = {}) {
    return std::apply(
        [&](const auto&... field) {
            const std::string_view names[] = {field.name..., extra};
            for (std::size_t i = 0; i < std::size(names); ++i)
                for (std::size_t j = i + 1; j < std::size(names); ++j)
                    if (!names[i].empty() && names[i] == names[j])
                        return true;
            return false;
        },
        T::JsonMembers());
}

// Starts the next member of an object: its opening brace or the comma before it.
inline void OpenMember(std::string& out, bool& any, int depth, std::string_view name) {
    out += any ? ",\n" : "{\n";
    any = true;
    AppendIndent(out, depth + 1);
    AppendName(out, name);
}

template <JsonRecord T>
void AppendMembers(std::string& out, const T& record, bool& any, int depth) {
    std::apply(
        [&](const auto&... field) {
            ((OpenMember(out, any, depth, field.name),
              AppendValue(out, record.*(field.member), depth + 1)),
             ...);
        },
        T::JsonMembers());
}

inline void CloseObject(std::string& out, bool any, int depth) {
    if (!any) {
        out += "{}";
        return;
    }
    out += '\n';
    AppendIndent(out, depth);
    out += '}';
}

template <JsonRecord T>
void AppendRecord(std::string& out, const T& record, int depth) {
    if constexpr (HasRepeatedMember<T>()) {
        Json tree = Json::object();
        WriteMembers(tree, record);
        AppendTree(out, tree, depth);
    } else {
        bool any = false;
        AppendMembers(out, record, any, depth);
        CloseObject(out, any, depth);
    }
}

}  // namespace json_text_detail

// WriteIndented of the record's tree, byte for byte.
template <JsonRecord T>
[[nodiscard]] std::string WriteRecordIndented(const T& record) {
    std::string out;
    json_text_detail::AppendRecord(out, record, 0);
    return out;
}

// The same with one more member after the record's own, as `tree[extraName] = extraValue`
// would add it.
template <JsonRecord T, class Extra>
[[nodiscard]] std::string WriteRecordIndented(const T& record, std::string_view extraName,
                                              const Extra& extraValue) {
    if (json_text_detail::HasRepeatedMember<T>(extraName)) {
        Json tree = Json::object();
        WriteMembers(tree, record);
        json_record_detail::WriteValue(tree[std::string(extraName)], extraValue);
        return WriteIndented(tree);
    }
    std::string out;
    bool any = false;
    json_text_detail::AppendMembers(out, record, any, 0);
    json_text_detail::OpenMember(out, any, 0, extraName);
    json_text_detail::AppendValue(out, extraValue, 1);
    json_text_detail::CloseObject(out, any, 0);
    return out;
}

}  // namespace hexisle
