// Activators by ability and the availability check.
#include "units/active_component_extensions.hpp"

#include <stdexcept>
#include <vector>

#include "platform/scene/world.hpp"
#include "units/active_ability_system.hpp"
#include "units/active_component.hpp"

namespace hexisle::ActiveComponentExtensions {
namespace {
// Resolves the ability's world from its component, then forwards to that world's
// ActiveAbilitySystem; a missing system throws with the object's scene path. IsAvailable needs no
// system and reads only the deactivators.
ActiveAbilitySystem& SystemFor(IActiveAbility& ability) {
    World& world = ability.AbilityComponent().world();
    ActiveAbilitySystem* system = ActiveAbilitySystem::Instance(world);
    if (!system)
        throw std::logic_error("ActiveAbilitySystem is not running, for " +
                               ability.AbilityComponent().gameObject().ScenePath());
    return *system;
}
}  // namespace

void AddActivator(IActiveAbility& ability, Object& activator) {
    SystemFor(ability).AddActivator(ability, activator);
}

bool RemoveActivator(IActiveAbility& ability, Object& activator) {
    return SystemFor(ability).RemoveActivator(ability, activator);
}

bool IsAvailable(const IAbilityBase& ability) {
    std::vector<Ref<Object>> deactivators;
    ability.GetDeactivators(deactivators);
    if (deactivators.empty())
        return true;
    // With one deactivator the cast decides: an ActiveComponent gives true, while another type or
    // an empty reference casts to null and gives false. Two or more give false even if one is an
    // ActiveComponent.
    return deactivators.size() == 1 && dynamic_cast<ActiveComponent*>(deactivators[0].get());
}

}  // namespace hexisle::ActiveComponentExtensions
