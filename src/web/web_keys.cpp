// The same keys as the desktop's, by the browser's names for them.
#include "web/web_keys.hpp"

#include <array>
#include <utility>

namespace hexisle {

// Finds the key by comparing the code with a small table that is built at compile time. The codes
// name places on the keyboard, not letters, so the W, A, S, D block stays in place on other
// layouts. The match is exact, case included.
std::optional<Key> KeyFromCode(std::string_view code) noexcept {
    static constexpr std::array<std::pair<std::string_view, Key>, 15> kKeys{{
        {"KeyW", Key::W},
        {"KeyA", Key::A},
        {"KeyS", Key::S},
        {"KeyD", Key::D},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"Space", Key::Space},
        {"Enter", Key::Return},
        {"Escape", Key::Escape},
        {"Tab", Key::Tab},
        {"Backquote", Key::Backquote},
        {"KeyH", Key::H},
        {"F3", Key::F3},
    }};
    for (const auto& [name, key] : kKeys)
        if (name == code)
            return key;
    return std::nullopt;
}

}  // namespace hexisle
