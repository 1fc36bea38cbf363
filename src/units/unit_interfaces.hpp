// IUnitBase, IUnit<U> and IAbility<U>: a unit's lookup of its abilities by class or interface,
// and what a unit asks of each of its abilities.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/ref.hpp"
#include "units/ability_base.hpp"

namespace hexisle {

// Abilities are looked up by a class or an interface (an abstract class).
template <class T>
concept AbilityLookup = std::is_class_v<T> && std::is_polymorphic_v<T>;

// Marks units.
class IUnitBase {
  public:
    virtual ~IUnitBase() = default;

  protected:
    IUnitBase() = default;
    IUnitBase(const IUnitBase&) = default;
    IUnitBase& operator=(const IUnitBase&) = default;
};

template <class U>
class IAbility;
template <class U>
class Ability;

template <class U>
class IUnit : public IUnitBase {
  public:
    using AbilityRef = Ref<IAbility<U>>;

    // The first ability (in hierarchy order) that is a T, remembered; a class that found
    // nothing is remembered too and keeps finding nothing. Missing once destroyed.
    template <AbilityLookup T>
    [[nodiscard]] T* GetAbility() {
        return static_cast<T*>(LookUp(typeid(T), &AsTarget<T>));
    }

    template <AbilityLookup T>
    [[nodiscard]] bool TryGetAbility(T*& ability) {
        ability = GetAbility<T>();
        return ability != nullptr;
    }

    // Every live ability that is a T, in order; not cached.
    template <AbilityLookup T>
    [[nodiscard]] std::vector<T*> GetAbilities() const {
        std::vector<T*> found;
        for (const AbilityRef& ref : abilities())
            if (IAbility<U>* ability = ref.get())
                if (T* match = dynamic_cast<T*>(ability))
                    found.push_back(match);
        return found;
    }

    // Every ability collected at construction, in hierarchy order.
    [[nodiscard]] virtual const std::vector<AbilityRef>& abilities() const noexcept = 0;

  protected:
    // Gives the ability as the looked-up class, type-erased, or null when it is not one.
    using TargetCast = void* (*)(IAbility<U>&);
    virtual void* LookUp(const std::type_info& type, TargetCast cast) = 0;

    template <class T>
    static void* AsTarget(IAbility<U>& ability) {
        return static_cast<void*>(dynamic_cast<T*>(&ability));
    }
};

// What a unit of class U does with its abilities; Ability<U> implements it.
template <class U>
class IAbility : public virtual IAbilityBase {
  public:
    [[nodiscard]] virtual U* unit() const noexcept = 0;
    virtual void AbilityConstruct(U* unit) = 0;
    virtual void AbilityInitialize(U* unit) = 0;
    virtual void AbilityDispose(U* unit) = 0;
    // The framework's implementation behind this interface, or none for another one: a unit's
    // start-up pass and the state updates reach it without the interface's calls.
    [[nodiscard]] virtual Ability<U>* FrameworkAbility() noexcept { return nullptr; }

    // Through the unit.
    template <AbilityLookup T>
    [[nodiscard]] T* GetAbility() const {
        U* owner = unit();
        return owner ? owner->template GetAbility<T>() : nullptr;
    }
};

}  // namespace hexisle
