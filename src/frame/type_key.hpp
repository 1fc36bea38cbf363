// TypeKey: a class's identity for registrations, with the name the game spells it by in messages.
#pragma once

#include <concepts>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace hexisle {

// Classes that take part in lookups by class carry their design name, so messages read
// "HexManager" and not a compiler's spelling.
template <class T>
concept NamedClass = requires {
    { T::kClassName } -> std::convertible_to<std::string_view>;
};

struct TypeKey {
    std::type_index type;
    std::string_view name;

    template <NamedClass T>
    [[nodiscard]] static TypeKey Of() noexcept {
        return {std::type_index(typeid(T)), T::kClassName};
    }

    // The identity alone decides; the name is only for messages.
    friend bool operator==(const TypeKey& a, const TypeKey& b) noexcept { return a.type == b.type; }
};

}  // namespace hexisle
