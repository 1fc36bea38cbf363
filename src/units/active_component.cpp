// ActiveComponent: activators and the deactivator they lift.
#include "units/active_component.hpp"

#include "frame/internal_list_extensions.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Switches one ability by adding this component as its deactivator while activators_ is empty and
// removing it otherwise. SetAbility registers for lifetime events; initialization and each real
// change of the activators end in UpdateState, which works the state out afresh from the list.
// Activators may be added before an ability is set, and they count once it is.
void ActiveComponent::SetAbility(IActiveAbility* ability) {
    ability_ = ability;
    // Registered here rather than at Awake, which waits while the object is inactive.
    if (ability && !registration_.IsActive())
        registration_ = world().System<LifetimeRegistry>().Register<IActiveAbility>(*this);
    if (ability && ability->IsInitialized())
        UpdateState();
}

void ActiveComponent::AddActivator(Object& activator) {
    if (!InternalListExtensions::AddUniqueByID(activators_, Ref<Object>(&activator)))
        return;
    // State first, so handlers of ActivatorAdded run after the deactivator has been lifted.
    UpdateState();
    ActivatorAdded.Raise(*this, activator);
}

bool ActiveComponent::RemoveActivator(Object& activator) {
    if (!InternalListExtensions::RemoveByIDSwapBack(activators_, activator))
        return false;
    UpdateState();
    ActivatorRemoved.Raise(*this, activator);
    return true;
}

void ActiveComponent::OnInitialized(IActiveAbility& ability) {
    if (Observes(ability))
        UpdateState();
}

void ActiveComponent::OnDisposed(IActiveAbility& ability) {
    if (!Observes(ability))
        return;
    // Cleared without raising ActivatorRemoved. UpdateState would add the deactivator for the now
    // empty list, so it is removed directly.
    activators_.clear();
    ability.RemoveDeactivator(*this);
}

void ActiveComponent::OnDestroy() {
    registration_.Reset();
}

bool ActiveComponent::Observes(const IActiveAbility& ability) const noexcept {
    // A component on its way out hears nothing more.
    return IsAlive() && ability_.get() == &ability;
}

void ActiveComponent::UpdateState() {
    IActiveAbility* ability = ability_.get();
    if (!ability)
        return;
    if (activators_.empty()) {
        ability->AddDeactivator(*this);
    } else {
        ability->RemoveDeactivator(*this);
    }
}

}  // namespace hexisle
