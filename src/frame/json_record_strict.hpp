// Strict reading of JSON records: a value of the wrong shape (an element that is no object, a
// member of another type, a number beyond its member's type) is an error naming where it is,
// not a member quietly left as constructed. Absent members and extra ones are still fine.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "frame/json_record.hpp"
#include "platform/json/json_shape_scan.hpp"

namespace hexisle {
namespace json_strict_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// On failure `path` is left naming the value and its problem.
template <class M>
bool Read(const Json& value, M& out, std::string& path);

template <class M>
bool ReadField(const Json& object, std::string_view name, M& out, std::string& path) {
    const auto it = object.find(name);
    if (it == object.end())
        return true;
    const std::string parent = path;
    path = JsonPointerChild(parent, name);
    if (!Read(*it, out, path))
        return false;
    path = parent;
    return true;
}

template <class M>
bool Read(const Json& value, M& out, std::string& path) {
    if constexpr (json_record_detail::IsOptional<M>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename M::value_type inner{};
        if (!Read(value, inner, path))
            return false;
        out = std::move(inner);
        return true;
    } else if constexpr (JsonRecord<M>) {
        if (!value.is_object()) {
            path += ": expected an object";
            return false;
        }
        return std::apply(
            [&](const auto&... field) {
                return (ReadField(value, field.name, out.*(field.member), path) && ...);
            },
            M::JsonMembers());
    } else if constexpr (IsVector<M>::value) {
        if (!value.is_array()) {
            path += ": expected an array";
            return false;
        }
        out.clear();
        out.reserve(value.size());
        const std::string parent = path;
        for (std::size_t i = 0; i < value.size(); ++i) {
            path = JsonPointerChild(parent, i);
            if (!Read(value[i], out.emplace_back(), path))
                return false;
        }
        path = parent;
        return true;
    } else {
        if (!json_detail::ReadValue(value, out)) {
            path += ": wrong type or out of range";
            return false;
        }
        return true;
    }
}

}  // namespace json_strict_detail

// Reads every member of T present in `in`; nothing, or where the shape is wrong and why.
template <JsonRecord T>
[[nodiscard]] std::optional<std::string> ReadMembersStrictly(const Json& in, T& record) {
    std::string path;
    if (json_strict_detail::Read(in, record, path))
        return std::nullopt;
    return path;
}

// One member of `object` by name, read as strictly; absent leaves `out` as it was.
template <class M>
[[nodiscard]] std::optional<std::string> ReadMemberStrictly(const Json& object,
                                                            std::string_view name, M& out) {
    std::string path;
    if (json_strict_detail::ReadField(object, name, out, path))
        return std::nullopt;
    return path;
}

}  // namespace hexisle
