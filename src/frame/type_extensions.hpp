// Class names for messages and the check for deriving from some instance of a class template.
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace hexisle {

namespace TypeExtensions {

// The class's name as written in the code, without the "hexisle::" prefix.
[[nodiscard]] std::string TypeName(const std::type_info& type);

template <class T>
[[nodiscard]] std::string TypeName() {
    return TypeName(typeid(T));
}

namespace detail {
template <template <class...> class Generic>
struct SpecializationProbe {
    template <class... Args>
    static std::true_type Test(const Generic<Args...>*);
    static std::false_type Test(...);
};
}  // namespace detail

// True when T is Generic<...> for some arguments or derives (publicly) from one, e.g.
// IsSubclassOfRawGeneric<HexManager, Singleton>.
template <class T, template <class...> class Generic>
inline constexpr bool IsSubclassOfRawGeneric =
    decltype(detail::SpecializationProbe<Generic>::Test(std::declval<const T*>()))::value;

}  // namespace TypeExtensions

template <class T, template <class...> class Generic>
concept SubclassOfRawGeneric = TypeExtensions::IsSubclassOfRawGeneric<T, Generic>;

}  // namespace hexisle
