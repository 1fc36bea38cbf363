// The kinds a hex is described by: what its building works with, which building it takes, where
// it stands in its life cycle, and the neighbour slots of its grid cell.
#pragma once

#include <cstdint>

namespace hexisle {

// What a hex's building works with; `none` marks an inert hex.
enum class HexType : std::int32_t {
    none = 0,
    State_Farm = 1,
    State_Mines = 2,
    State_Seafood = 3,
    State_Gold = 4,
    State_Wood = 5,
    State_Oil = 6,
};

enum class BuildType : std::int32_t {
    none = 0,
    Generator = 1,
    Converter = 2,
    Shop = 3,
};

// Stored as its number in the hex saves, so the numbers never change.
enum class HexState : std::int32_t {
    Hided = 0,
    Close = 1,
    ToBuy = 2,
    Open = 3,
    Construct = 4,
};

// Neighbour slot of a grid cell; a slot and its opposite are three apart.
enum class Direction : std::int32_t {
    NE = 0,
    E = 1,
    SE = 2,
    SW = 3,
    W = 4,
    NW = 5,
};

inline constexpr int kDirectionCount = 6;

[[nodiscard]] constexpr Direction Opposite(Direction direction) noexcept {
    const auto number = static_cast<std::int32_t>(direction);
    return static_cast<Direction>(number < 3 ? number + 3 : number - 3);
}

// Bought: its building site is waiting or its building stands.
[[nodiscard]] constexpr bool IsBought(HexState state) noexcept {
    return state == HexState::Open || state == HexState::Construct;
}

}  // namespace hexisle
