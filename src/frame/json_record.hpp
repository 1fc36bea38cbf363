// JSON records: a class lists its members once (name and member pointer, in declaration order)
// and gets writing in that order and tolerant reading from the list.
//
//   struct HexData {
//       std::int32_t id = 0;
//       HexState state = HexState::Hided;
//       static constexpr auto JsonMembers() {
//           return std::tuple{JsonField{"id", &HexData::id}, JsonField{"state", &HexData::state}};
//       }
//   };
//
// Enumerations are written as their numbers, lists as arrays, nested records as objects, an
// empty optional as null. Reading sets the members present in the text and keeps the others
// as constructed; members the class lacks are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/json/json.hpp"

namespace hexisle {

template <class Class, class Member>
struct JsonField {
    std::string_view name;
    Member Class::*member;
};
// Spelled out because not every compiler deduces an aggregate's arguments from its members.
template <class Class, class Member>
JsonField(std::string_view, Member Class::*) -> JsonField<Class, Member>;

template <class T>
concept JsonRecord = requires {
    T::JsonMembers();
};

namespace json_record_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class M>
void WriteValue(Json& out, const M& value) {
    if constexpr (IsOptional<M>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            out = nullptr;
        }
    } else if constexpr (std::is_enum_v<M>) {
        out = static_cast<std::underlying_type_t<M>>(value);
    } else {
        out = value;
    }
}

template <class M>
void ReadValue(const Json& object, std::string_view name, M& value) {
    if constexpr (IsOptional<M>::value) {
        const auto it = object.find(name);
        if (it == object.end())
            return;
        if (it->is_null()) {
            value.reset();
            return;
        }
        typename M::value_type inner{};
        if (ReadMember(object, name, inner))
            value = std::move(inner);
    } else {
        ReadMember(object, name, value);
    }
}

}  // namespace json_record_detail

template <JsonRecord T>
void WriteMembers(Json& out, const T& record) {
    if (!out.is_object())
        out = Json::object();
    std::apply(
        [&](const auto&... field) {
            (json_record_detail::WriteValue(out[std::string(field.name)], record.*(field.member)),
             ...);
        },
        T::JsonMembers());
}

template <JsonRecord T>
void ReadMembers(const Json& in, T& record) {
    if (!in.is_object())
        return;
    std::apply(
        [&](const auto&... field) {
            (json_record_detail::ReadValue(in, field.name, record.*(field.member)), ...);
        },
        T::JsonMembers());
}

// The record as indented text with one more member after its own, as saves are stored.
template <JsonRecord T>
[[nodiscard]] std::string WriteRecordIndented(const T& record, std::string_view extraName,
                                              bool extraValue) {
    Json json = Json::object();
    WriteMembers(json, record);
    json[std::string(extraName)] = extraValue;
    return WriteIndented(json);
}

}  // namespace hexisle

// Records nest inside lists and other records, whatever namespace they are declared in.
template <hexisle::JsonRecord T>
struct nlohmann::adl_serializer<T, void> {
    static void to_json(hexisle::Json& out, const T& record) {
        out = hexisle::Json::object();
        hexisle::WriteMembers(out, record);
    }
    static void from_json(const hexisle::Json& in, T& record) { hexisle::ReadMembers(in, record); }
};
