// The text form of an ability in messages: its object's name and its class.
#pragma once

#include <string>
#include <typeinfo>

#include "frame/type_extensions.hpp"
#include "units/ability_base.hpp"

namespace hexisle {

// "Farm (AutoMining)".
[[nodiscard]] inline std::string AbilityText(const IAbilityBase& ability) {
    return ability.AbilityComponent().name() + " (" + TypeExtensions::TypeName(typeid(ability)) +
           ")";
}

}  // namespace hexisle
