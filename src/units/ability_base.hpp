// IAbilityBase: what every ability offers whatever its unit: activation events, the active flag
// and the deactivators that switch it off.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/ref.hpp"
#include "units/handler_list.hpp"

namespace hexisle {

// Deactivators are scene objects or components, compared by identity; an ability is active
// exactly while it has none. Interfaces of abilities derive from this one virtually.
class IAbilityBase {
  public:
    using Handler = std::function<void(IAbilityBase&)>;

    virtual ~IAbilityBase() = default;

    virtual HandlerId AddActivatedHandler(Handler handler) = 0;
    virtual bool RemoveActivatedHandler(HandlerId id) = 0;
    virtual HandlerId AddDeactivatedHandler(Handler handler) = 0;
    virtual bool RemoveDeactivatedHandler(HandlerId id) = 0;

    [[nodiscard]] virtual bool IsActive() const noexcept = 0;
    [[nodiscard]] virtual bool IsInitialized() const noexcept = 0;
    virtual void AddDeactivator(Object& deactivator) = 0;
    virtual void RemoveDeactivator(Object& deactivator) = 0;
    // Appends the current deactivators to out.
    virtual void GetDeactivators(std::vector<Ref<Object>>& out) const = 0;

    // The component that is this ability.
    [[nodiscard]] virtual Component& AbilityComponent() noexcept = 0;
    [[nodiscard]] virtual const Component& AbilityComponent() const noexcept = 0;

    // The first T on the ability's scene object.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return AbilityComponent().gameObject().template GetComponent<T>();
    }

  protected:
    IAbilityBase() = default;
    IAbilityBase(const IAbilityBase&) = default;
    IAbilityBase& operator=(const IAbilityBase&) = default;
};

}  // namespace hexisle
