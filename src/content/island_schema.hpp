// Typed reading of the island document: each value knows its JSON path, and a value of the wrong
// type, a missing required key or a key nobody reads is refused with an IslandFileError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "content/island_file_error.hpp"
#include "content/island_names.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

// "/hexes/3" + "costPurchase", escaped as a JSON pointer requires.
[[nodiscard]] std::string ChildPath(const std::string& path, std::string_view key);
[[nodiscard]] std::string ChildPath(const std::string& path, std::size_t index);
// The document's own path reads "/" in messages rather than an empty string.
[[nodiscard]] std::string ShownPath(const std::string& path);

class SchemaObject;

// A value of the document with its path; readers refuse a value of another type. Ranges are the
// validation's business, so a value that is merely out of range reads fine here.
class SchemaValue {
  public:
    SchemaValue(const Json& json, std::string path, const std::string& source)
        : _json(&json), _path(std::move(path)), _source(&source) {}

    [[nodiscard]] const Json& json() const noexcept { return *_json; }
    [[nodiscard]] const std::string& path() const noexcept { return _path; }
    [[nodiscard]] const std::string& source() const noexcept { return *_source; }

    [[noreturn]] void Refuse(const std::string& problem) const;

    [[nodiscard]] std::int32_t Int() const;
    [[nodiscard]] float Float() const;  // any finite or infinite number; ranges come later
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] std::string String() const;
    [[nodiscard]] glm::vec3 Vec3() const;  // [x, y, z]
    [[nodiscard]] std::vector<SchemaValue> Array() const;
    template <class T>
    [[nodiscard]] std::vector<T> ArrayOf(T (SchemaValue::*read)() const) const {
        std::vector<T> values;
        for (const SchemaValue& element : Array())
            values.push_back((element.*read)());
        return values;
    }
    [[nodiscard]] SchemaObject Object() const;

    template <NamedEnum E>
    [[nodiscard]] E Enum() const {
        const std::string name = String();
        if (const std::optional<E> value = EnumFromName<E>(name))
            return *value;
        Refuse("unknown " + std::string(EnumNaming<E>::kind) + " \"" + name + "\" (one of " +
               NameList<E>() + ")");
    }

  private:
    [[noreturn]] void RefuseType(std::string_view expected) const;

    const Json* _json;
    std::string _path;
    const std::string* _source;
};

// An object of the document. Every key read is remembered, so RefuseUnknownKeys, called once
// all keys are read, finds exactly the keys the schema does not have.
class SchemaObject {
  public:
    explicit SchemaObject(const SchemaValue& value);

    [[nodiscard]] const std::string& path() const noexcept { return _self.path(); }

    [[nodiscard]] SchemaValue Required(std::string_view key);
    [[nodiscard]] std::optional<SchemaValue> Optional(std::string_view key);

    // Sets `out` with `read` when the key is present; an absent key keeps the default.
    template <class T, class Read>
    void ReadOptional(std::string_view key, T& out, Read read) {
        if (const std::optional<SchemaValue> value = Optional(key))
            out = read(*value);
    }

    void RefuseUnknownKeys() const;

  private:
    SchemaValue _self;
    std::vector<std::string> _readKeys;
};

}  // namespace hexisle
