// ActiveAbilitySystem: finding or making the component of each active ability.
#include "units/active_ability_system.hpp"

#include <string>

#include "frame/object_identity.hpp"
#include "frame/type_extensions.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "units/ability_system_slots.hpp"
#include "units/active_component.hpp"

namespace hexisle {

// Pairs active abilities with the ActiveComponent that takes their activators. CreateInstance
// makes the system when the world has none and keeps it in the world's slots; Awake registers it
// for lifetime news, so OnInitialized can prepare a component as an ability starts. AddActivator
// and RemoveActivator go through ComponentOf, which remembers its answers by the ability's
// identity. A world that has quit gets no new system, so callers must expect null.
ActiveAbilitySystem* ActiveAbilitySystem::CreateInstance(World& world) {
    AbilitySystemSlots& slots = world.System<AbilitySystemSlots>();
    if (ActiveAbilitySystem* existing = slots.active.get())
        return existing;
    if (world.hasQuit())
        return nullptr;
    slots.activeIsRunning = true;
    GameObject& object = world.CreateObject(std::string(kObjectName));
    ActiveAbilitySystem& system = object.AddComponent<ActiveAbilitySystem>();
    slots.active = &system;
    world.DontDestroyOnLoad(object);
    return &system;
}

// Null until CreateInstance has made a system in this world; after that, a destroyed one is made
// again on demand unless the world has quit.
ActiveAbilitySystem* ActiveAbilitySystem::Instance(World& world) {
    const AbilitySystemSlots* slots = world.FindSystem<AbilitySystemSlots>();
    if (!slots)
        return nullptr;
    if (ActiveAbilitySystem* existing = slots->active.get())
        return existing;
    return slots->activeIsRunning ? CreateInstance(world) : nullptr;
}

void ActiveAbilitySystem::Awake() {
    registration_ = world().System<LifetimeRegistry>().Register<IActiveAbility>(*this);
}

void ActiveAbilitySystem::OnDestroy() {
    registration_.Reset();
}

void ActiveAbilitySystem::OnInitialized(IActiveAbility& ability) {
    ComponentOf(ability);
}

ActiveComponent* ActiveAbilitySystem::ComponentOf(IActiveAbility& ability) {
    const std::uint64_t key = KeyOf(IdentityOf(&ability));
    if (const auto it = activeComponents_.find(key); it != activeComponents_.end()) {
        if (ActiveComponent* known = it->second.get())
            return known;
        // The remembered component is gone, so the entry is dropped and the object searched again.
        activeComponents_.erase(it);
    }
    auto* component = dynamic_cast<Component*>(&ability);
    if (!component) {
        Log::Error(std::string(kNotAComponent) + TypeExtensions::TypeName(typeid(ability)), this);
        return nullptr;
    }
    const std::vector<ActiveComponent*> candidates =
        component->gameObject().GetComponents<ActiveComponent>();
    ActiveComponent* chosen = nullptr;
    // The whole list is searched for the ability's own component before a free one is taken. With
    // a free component first and its own second, a single pass would claim the free one and leave
    // the ability with two.
    for (ActiveComponent* candidate : candidates) {
        if (candidate->ability() == &ability) {
            chosen = candidate;
            break;
        }
    }
    if (!chosen) {
        for (ActiveComponent* candidate : candidates) {
            if (!candidate->ability()) {
                chosen = candidate;
                chosen->SetAbility(&ability);
                break;
            }
        }
    }
    if (!chosen) {
        chosen = &component->gameObject().AddComponent<ActiveComponent>();
        chosen->SetAbility(&ability);
    }
    activeComponents_[key] = chosen;
    return chosen;
}

void ActiveAbilitySystem::AddActivator(IActiveAbility& ability, Object& activator) {
    if (ActiveComponent* component = ComponentOf(ability))
        component->AddActivator(activator);
}

// The lookup may attach a component even when there is nothing to remove. The result is also false
// when no component can be had.
bool ActiveAbilitySystem::RemoveActivator(IActiveAbility& ability, Object& activator) {
    ActiveComponent* component = ComponentOf(ability);
    return component && component->RemoveActivator(activator);
}

}  // namespace hexisle
