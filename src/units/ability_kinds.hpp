// The optional kinds of ability that the passive and active ability systems serve.
#pragma once

#include "units/ability_base.hpp"
#include "units/handler_list.hpp"

namespace hexisle {

// Acts every frame while active (PassiveSystem).
class IPassiveAbility : public virtual IAbilityBase {
  public:
    virtual void PassiveAct() = 0;
};

// Kept off until an activator holds it (ActiveAbilitySystem).
class IActiveAbility : public virtual IAbilityBase {};

// Acts on request and tells when it has.
class IActAbility : public virtual IAbilityBase {
  public:
    virtual HandlerId AddActedHandler(Handler handler) = 0;
    virtual bool RemoveActedHandler(HandlerId id) = 0;
    virtual void Act() = 0;
};

// An act that takes time: it also tells when it has started.
class IAsyncActAbility : public IActAbility {
  public:
    virtual HandlerId AddActStartedHandler(Handler handler) = 0;
    virtual bool RemoveActStartedHandler(HandlerId id) = 0;
};

// Marks components that belong to an ability without being one.
class IAbilityComponent {
  public:
    virtual ~IAbilityComponent() = default;
};

}  // namespace hexisle
