// Keys the front-ends report: what steering, the help, the back key and the debug tools
// listen to.
#pragma once

#include <array>
#include <cstddef>

namespace hexisle {

enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Space,
    Return,
    Escape,
    Tab,
    Backquote,
    H,
    F3,
    Count,  // not a key: the number of keys
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// The keys that walk the worker: a front-end lets go of those still held when it loses the
// player's attention (focus lost, page hidden).
inline constexpr std::array<Key, 8> kWalkingKeys{Key::W,  Key::A,    Key::S,    Key::D,
                                                 Key::Up, Key::Down, Key::Left, Key::Right};

}  // namespace hexisle
