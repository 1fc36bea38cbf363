// The game's keys for the browser's key codes (KeyboardEvent.code).
#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/key.hpp"

namespace hexisle {

// None for keys the game does not listen to.
[[nodiscard]] std::optional<Key> KeyFromCode(std::string_view code) noexcept;

}  // namespace hexisle
