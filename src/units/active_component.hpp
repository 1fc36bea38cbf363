// ActiveComponent: keeps one active ability switched off until an activator holds it, and on
// while at least one does.
#pragma once

#include <vector>

#include "platform/lifetime/lifetime_registry.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "units/ability_kinds.hpp"
#include "units/handler_list.hpp"

namespace hexisle {

// The component itself is the deactivator it gives its ability while no activator holds it.
// Activators are scene objects or components, kept once each by identity.
class ActiveComponent : public Component, public LifetimePerceiver<IActiveAbility> {
  public:
    HandlerList<ActiveComponent&, Object&> ActivatorAdded;
    HandlerList<ActiveComponent&, Object&> ActivatorRemoved;

    [[nodiscard]] IActiveAbility* ability() const noexcept { return ability_.get(); }
    // Observes the new ability (its initialization and disposal) and, if it is initialized
    // already, brings it in line with the activators.
    void SetAbility(IActiveAbility* ability);

    [[nodiscard]] const std::vector<Ref<Object>>& Activators() const noexcept {
        return activators_;
    }
    [[nodiscard]] int ActivatorsCount() const noexcept {
        return static_cast<int>(activators_.size());
    }

    void AddActivator(Object& activator);
    bool RemoveActivator(Object& activator);

    void OnInitialized(IActiveAbility& ability) override;
    void OnDisposed(IActiveAbility& ability) override;
    void OnDestroy() override;

  private:
    [[nodiscard]] bool Observes(const IActiveAbility& ability) const noexcept;
    void UpdateState();

    Ref<IActiveAbility> ability_;
    std::vector<Ref<Object>> activators_;
    PerceiverRegistration registration_;
};

}  // namespace hexisle
