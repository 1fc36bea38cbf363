// AbilitySystemSlots: where a world keeps its passive and active ability systems.
#pragma once

#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class PassiveSystem;
class ActiveAbilitySystem;

// world.System<AbilitySystemSlots>(); the systems themselves are scene components.
class AbilitySystemSlots : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    Ref<PassiveSystem> passive;
    Ref<ActiveAbilitySystem> active;
    // Set once the active system has been created; it is then made again when missing.
    bool activeIsRunning = false;
};

}  // namespace hexisle
