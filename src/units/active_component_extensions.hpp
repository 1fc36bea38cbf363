// Activators by ability, through the world's ActiveAbilitySystem, and whether an activator
// alone would switch an ability on.
#pragma once

#include "units/ability_kinds.hpp"

namespace hexisle::ActiveComponentExtensions {

// Throw when the world's ActiveAbilitySystem has not been started.
void AddActivator(IActiveAbility& ability, Object& activator);
bool RemoveActivator(IActiveAbility& ability, Object& activator);

// No deactivators, or only the ability's ActiveComponent.
[[nodiscard]] bool IsAvailable(const IAbilityBase& ability);

}  // namespace hexisle::ActiveComponentExtensions
