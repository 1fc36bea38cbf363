// Icon sprites: pictures the front-end draws as vector shapes of its own, named "icon:<name>".
#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite.hpp"

namespace hexisle {

inline constexpr std::string_view kIconSpritePrefix = "icon:";
// After an icon's name: the same picture, shown as not available now.
inline constexpr std::string_view kIconOffSuffix = "_off";

[[nodiscard]] inline Sprite IconSprite(std::string_view name) {
    return Sprite{std::string(kIconSpritePrefix) + std::string(name)};
}

// The icon's own name, or empty for a sprite that names none.
[[nodiscard]] inline std::string_view IconNameOf(const Sprite& sprite) noexcept {
    const std::string_view name = sprite.name;
    return name.starts_with(kIconSpritePrefix) ? name.substr(kIconSpritePrefix.size())
                                               : std::string_view();
}

}  // namespace hexisle
