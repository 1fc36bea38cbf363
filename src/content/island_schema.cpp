// Typed reading of the island document with the path of every value in its messages.
#include "content/island_schema.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/json/json_shape_scan.hpp"

namespace hexisle {
namespace {

// Turns JSON values into C++ types and throws IslandFileError at the first one that does not fit.
// A SchemaValue hands its path and source on to the values made from it by Array and by
// SchemaObject, so a refusal deep in the document still names the exact place. SchemaObject notes
// the keys it is asked for, and RefuseUnknownKeys compares the document against those notes. These
// values point into the JSON and the source string, so both must outlive them.
std::string_view TypeName(const Json& json) {
    if (json.is_number_integer())
        return "an integer";
    if (json.is_number())
        return "a number with a fraction";
    if (json.is_string())
        return "a string";
    if (json.is_boolean())
        return "a boolean";
    if (json.is_array())
        return "an array";
    if (json.is_object())
        return "an object";
    return "null";
}

}  // namespace

std::string ChildPath(const std::string& path, std::string_view key) {
    return JsonPointerChild(path, key);
}

std::string ChildPath(const std::string& path, std::size_t index) {
    return JsonPointerChild(path, index);
}

std::string ShownPath(const std::string& path) {
    return path.empty() ? std::string("/") : path;
}

void SchemaValue::Refuse(const std::string& problem) const {
    throw IslandFileError(source(), ShownPath(_path), problem);
}

void SchemaValue::RefuseType(std::string_view expected) const {
    Refuse("expected " + std::string(expected) + ", found " + std::string(TypeName(json())));
}

std::int32_t SchemaValue::Int() const {
    if (!json().is_number_integer())
        RefuseType("an integer");
    // Read as unsigned 64-bit first, so a huge number cannot wrap to a negative one and slip past
    // the check: 2147483647 is accepted, 2147483648 is refused.
    if (json().is_number_unsigned()) {
        const auto raw = json().get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            Refuse("integer " + std::to_string(raw) + " is too large");
        return static_cast<std::int32_t>(raw);
    }
    const auto raw = json().get<std::int64_t>();
    // Negative numbers get here: -2147483648 still fits, -2147483649 is refused.
    if (!std::in_range<std::int32_t>(raw))
        Refuse("integer " + std::to_string(raw) + " is out of range");
    return static_cast<std::int32_t>(raw);
}

float SchemaValue::Float() const {
    if (!json().is_number())
        RefuseType("a number");
    // Narrowing a double beyond the float range is undefined; such a number reads as infinite
    // and the range checks refuse it.
    const auto value = json().get<double>();
    // 1e39 lies above the largest float, about 3.4e38, and so becomes infinity; -1e39 becomes
    // negative infinity.
    if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

bool SchemaValue::Bool() const {
    if (!json().is_boolean())
        RefuseType("a boolean");
    return json().get<bool>();
}

std::string SchemaValue::String() const {
    if (!json().is_string())
        RefuseType("a string");
    return json().get<std::string>();
}

glm::vec3 SchemaValue::Vec3() const {
    if (!json().is_array() || json().size() != 3)
        RefuseType("an array of three numbers");
    // The length was checked above, so indices 0 to 2 exist. Reading through ArrayOf makes a bad
    // component report its own path, such as one ending in "/1" for y.
    const std::vector<float> parts = ArrayOf(&SchemaValue::Float);
    return {parts[0], parts[1], parts[2]};
}

std::vector<SchemaValue> SchemaValue::Array() const {
    if (!json().is_array())
        RefuseType("an array");
    std::vector<SchemaValue> elements;
    elements.reserve(json().size());
    for (std::size_t i = 0; i < json().size(); ++i)
        elements.emplace_back(json()[i], ChildPath(_path, i), source());
    return elements;
}

SchemaObject SchemaValue::Object() const {
    return SchemaObject(*this);
}

SchemaObject::SchemaObject(const SchemaValue& value) : _self(value) {
    if (!value.json().is_object())
        value.Refuse("expected an object, found " + std::string(TypeName(value.json())));
}

SchemaValue SchemaObject::Required(std::string_view key) {
    // Looking the key up through Optional also records it as read.
    if (std::optional<SchemaValue> value = Optional(key))
        return std::move(*value);
    _self.Refuse("missing required key \"" + std::string(key) + "\"");
}

std::optional<SchemaValue> SchemaObject::Optional(std::string_view key) {
    // Recorded before the lookup, so an absent key counts as known too. Asking twice only adds a
    // harmless repeat.
    _readKeys.emplace_back(key);
    const auto it = _self.json().find(key);
    if (it == _self.json().end())
        return std::nullopt;
    return SchemaValue(*it, ChildPath(_self.path(), key), _self.source());
}

void SchemaObject::RefuseUnknownKeys() const {
    for (const auto& [key, value] : _self.json().items()) {
        // Stops at the first unknown key and puts that key, not the object, in the path.
        if (std::find(_readKeys.begin(), _readKeys.end(), key) == _readKeys.end())
            throw IslandFileError(_self.source(), ChildPath(_self.path(), key), "unknown key");
    }
}

}  // namespace hexisle
