// The icon each resource kind is shown with in the interface.
#pragma once

#include <string_view>

#include "platform/render/sprite.hpp"
#include "platform/ui/icon_sprite.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

// Turns a resource kind into the name of its icon, from which IconOf gets the sprite. Names follow
// the kinds in lower case except Lumber, which is shown as "log". The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a new kind.
[[nodiscard]] constexpr std::string_view IconNameOf(ResourceType type) noexcept {
    switch (type) {
        case ResourceType::Coin:
            return "coin";
        case ResourceType::Wheat:
            return "wheat";
        case ResourceType::Bread:
            return "bread";
        case ResourceType::Fish:
            return "fish";
        case ResourceType::Fish_Meat:
            return "fish_meat";
        case ResourceType::Crystal:
            return "crystal";
        case ResourceType::Jewelry:
            return "jewelry";
        case ResourceType::Gold_Ore:
            return "gold_ore";
        case ResourceType::Gold_Ingot:
            return "gold_ingot";
        case ResourceType::Lumber:
            return "log";
        case ResourceType::Plank:
            return "plank";
        case ResourceType::Oil:
            return "oil";
        case ResourceType::Gas:
            return "gas";
    }
    // Reached by a value outside the cases, such as a number cast to the enum; it gets the coin's
    // icon.
    return "coin";
}

[[nodiscard]] inline Sprite IconOf(ResourceType type) {
    return IconSprite(IconNameOf(type));
}

}  // namespace hexisle
