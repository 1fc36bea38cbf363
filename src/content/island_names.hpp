// The names the island file uses for the game's enumerations, both ways, so the file, the loader's
// messages and the runs' reports spell a kind exactly as the game does.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "world/hex_types.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

// Pairs each enumerator with its spelling in constant tables and looks names up in both
// directions. EnumNaming ties an enumeration to its table and to a phrase for its kind, and the
// NamedEnum concept admits just the types that have such a tie. NameOf, EnumFromName and NameList
// then share one linear scan over the table, so a spelling is written in a single place.
template <class E, std::size_t N>
using EnumNames = std::array<std::pair<E, std::string_view>, N>;

// The size is part of the type: a new row needs a larger count, and a count larger than the rows
// would leave trailing entries with empty names.
inline constexpr EnumNames<HexType, 7> kHexTypeNames{{
    {HexType::none, "none"},
    {HexType::State_Farm, "State_Farm"},
    {HexType::State_Mines, "State_Mines"},
    {HexType::State_Seafood, "State_Seafood"},
    {HexType::State_Gold, "State_Gold"},
    {HexType::State_Wood, "State_Wood"},
    {HexType::State_Oil, "State_Oil"},
}};

inline constexpr EnumNames<BuildType, 4> kBuildTypeNames{{
    {BuildType::none, "none"},
    {BuildType::Generator, "Generator"},
    {BuildType::Converter, "Converter"},
    {BuildType::Shop, "Shop"},
}};

inline constexpr EnumNames<HexState, 5> kHexStateNames{{
    {HexState::Hided, "Hided"},
    {HexState::Close, "Close"},
    {HexState::ToBuy, "ToBuy"},
    {HexState::Open, "Open"},
    {HexState::Construct, "Construct"},
}};

// Sized by kResourceTypeCount, so a change to that count calls for a matching row here.
inline constexpr EnumNames<ResourceType, kResourceTypeCount> kResourceTypeNames{{
    {ResourceType::Coin, "Coin"},
    {ResourceType::Wheat, "Wheat"},
    {ResourceType::Bread, "Bread"},
    {ResourceType::Fish, "Fish"},
    {ResourceType::Fish_Meat, "Fish_Meat"},
    {ResourceType::Crystal, "Crystal"},
    {ResourceType::Jewelry, "Jewelry"},
    {ResourceType::Gold_Ore, "Gold_Ore"},
    {ResourceType::Gold_Ingot, "Gold_Ingot"},
    {ResourceType::Lumber, "Lumber"},
    {ResourceType::Plank, "Plank"},
    {ResourceType::Oil, "Oil"},
    {ResourceType::Gas, "Gas"},
}};

// Declared but not defined, so an enumeration without a specialisation fails NamedEnum instead of
// compiling with no names.
template <class E>
struct EnumNaming;

template <>
struct EnumNaming<HexType> {
    // A reference, so the table is not copied into the trait.
    static constexpr const auto& names = kHexTypeNames;
    static constexpr std::string_view kind = "hex type";
};

template <>
struct EnumNaming<BuildType> {
    static constexpr const auto& names = kBuildTypeNames;
    static constexpr std::string_view kind = "build type";
};

template <>
struct EnumNaming<HexState> {
    static constexpr const auto& names = kHexStateNames;
    static constexpr std::string_view kind = "hex state";
};

template <>
struct EnumNaming<ResourceType> {
    static constexpr const auto& names = kResourceTypeNames;
    static constexpr std::string_view kind = "resource type";
};

template <class E>
concept NamedEnum = requires {
    EnumNaming<E>::names;
};

// Empty for a number outside the enumeration.
template <NamedEnum E>
[[nodiscard]] constexpr std::string_view NameOf(E value) noexcept {
    for (const auto& [entry, name] : EnumNaming<E>::names)
        if (entry == value)
            return name;
    return {};
}

// Case matters: the file spells names as the game does.
template <NamedEnum E>
[[nodiscard]] constexpr std::optional<E> EnumFromName(std::string_view name) noexcept {
    // An exact comparison: "State_Farm" is found, "state_farm" gives nullopt.
    for (const auto& [entry, entryName] : EnumNaming<E>::names)
        if (entryName == name)
            return entry;
    return std::nullopt;
}

// "none, State_Farm, …": for messages that list what a key accepts.
template <NamedEnum E>
[[nodiscard]] std::string NameList() {
    std::string list;
    for (const auto& [entry, name] : EnumNaming<E>::names) {
        // The separator goes before each name but the first, so build types read "none, Generator,
        // Converter, Shop".
        if (!list.empty())
            list += ", ";
        list += name;
    }
    return list;
}

}  // namespace hexisle
