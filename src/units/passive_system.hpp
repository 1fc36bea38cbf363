// PassiveSystem: calls PassiveAct every frame on each passive ability that is active.
#pragma once

#include <string_view>
#include <vector>

#include "platform/lifetime/lifetime_registry.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "units/ability_kinds.hpp"

namespace hexisle {

class World;

// Learns about passive abilities from the lifetime registry: from their initialization it
// follows their activation, until their disposal. Abilities initialized before the system
// exists are not seen.
class PassiveSystem : public Behaviour, public LifetimePerceiver<IPassiveAbility> {
  public:
    static constexpr std::string_view kObjectName = "PassiveSystem";
    static constexpr std::string_view kDoubledActivation = "Doubled activation on ";
    static constexpr std::string_view kDeactivationWithoutActivation =
        "Deactivation without activation on ";

    // Makes the system once per world, on an object that survives scene loads; the start-up
    // calls it after the first scene has loaded. Returns the existing one after that.
    static PassiveSystem& CreateInstance(World& world);
    [[nodiscard]] static PassiveSystem* Instance(const World& world);

    // Initialized passive abilities, and those of them that are active, in the order seen.
    [[nodiscard]] std::vector<IPassiveAbility*> passiveAbilities() const;
    [[nodiscard]] std::vector<IPassiveAbility*> activeAbilities() const;

    void OnInitialized(IPassiveAbility& ability) override;
    void OnDisposed(IPassiveAbility& ability) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Followed {
        Ref<IPassiveAbility> ability;
        HandlerId activated;
        HandlerId deactivated;
    };

    void OnAbilityActivated(IAbilityBase& ability);
    void OnAbilityDeactivated(IAbilityBase& ability);
    void Unfollow(Followed& followed);

    std::vector<Followed> passiveAbilities_;
    std::vector<Ref<IPassiveAbility>> activeAbilities_;
    PerceiverRegistration registration_;
};

}  // namespace hexisle
