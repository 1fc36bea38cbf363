// ActiveAbilitySystem: gives each active ability its ActiveComponent and forwards activators
// to it.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/lifetime/lifetime_registry.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "units/ability_kinds.hpp"

namespace hexisle {

class ActiveComponent;
class World;

class ActiveAbilitySystem : public Behaviour, public LifetimePerceiver<IActiveAbility> {
  public:
    static constexpr std::string_view kObjectName = "ActiveAbilitySystem";
    static constexpr std::string_view kNotAComponent =
        "Not implemented: active ability is not a "
        "scene component: ";

    // Once per world while it has not quit, on an object that survives scene loads; the
    // start-up calls it after the first scene has loaded.
    static ActiveAbilitySystem* CreateInstance(World& world);
    // Made again when missing, once the system has been started.
    [[nodiscard]] static ActiveAbilitySystem* Instance(World& world);

    // The ability's component, found on its object or added to it; none (with an error) for
    // an ability that is not a component.
    ActiveComponent* ComponentOf(IActiveAbility& ability);

    void AddActivator(IActiveAbility& ability, Object& activator);
    bool RemoveActivator(IActiveAbility& ability, Object& activator);

    void OnInitialized(IActiveAbility& ability) override;

    void Awake() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] static std::uint64_t KeyOf(ObjectId id) noexcept {
        return (std::uint64_t{id.index} << 32) | id.generation;
    }

    std::unordered_map<std::uint64_t, Ref<ActiveComponent>> activeComponents_;
    PerceiverRegistration registration_;
};

}  // namespace hexisle
