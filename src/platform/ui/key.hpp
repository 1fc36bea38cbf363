// Keys the desktop front-end reports: what steering, the help, the back key and the debug tools
// listen to.
#pragma once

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

}  // namespace hexisle
