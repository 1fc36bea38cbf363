// Unit<U>: the root component of an entity of class U; it collects the abilities on its object
// and below, and constructs, initializes and disposes them in hierarchy order.
#pragma once

#include <concepts>
#include <typeinfo>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/lifetime/lifetime_behaviour.hpp"
#include "platform/scene/game_object.hpp"
#include "units/ability.hpp"
#include "units/ability_lookup_cache.hpp"
#include "units/unit_errors.hpp"
#include "units/unit_interfaces.hpp"

namespace hexisle {

// Contract (U derives from Unit<U>, e.g. `class Hex : public Unit<Hex>`):
// - At creation the unit collects every Ability<U> on its object and active descendants, once;
//   abilities added later are not collected. Before its first frame it initializes them one by
//   one, each finishing (activation included) before the next starts. At destruction or
//   release it disposes them in the same order.
// - GetAbility<T>() finds the first ability that is a T and remembers the answer, a miss
//   included; an ability's exact class is known from construction on.
// - Units override Construct, Initialize and Dispose and call the base one.
template <class U>
class Unit : public LifetimeBehaviour, public IUnit<U> {
  public:
    static constexpr std::string_view kWtf = "Wtf";

    using typename IUnit<U>::AbilityRef;

    [[nodiscard]] const std::vector<AbilityRef>& abilities() const noexcept final {
        return abilities_;
    }
    [[nodiscard]] const AbilityLookupCache& lookupCache() const noexcept { return cache_; }

    // The same answers as IUnit<U>'s, without the virtual call, for callers that know the unit.
    template <AbilityLookup T>
    [[nodiscard]] T* GetAbility() {
        return static_cast<T*>(LookUpCached(typeid(T), &IUnit<U>::template AsTarget<T>));
    }
    template <AbilityLookup T>
    [[nodiscard]] bool TryGetAbility(T*& ability) {
        ability = GetAbility<T>();
        return ability != nullptr;
    }

    void Construct() override {
        if (IsConstructed()) {
            ReportGenericException(this);
            return;
        }
        if (!abilities_.empty())
            Log::Info(kWtf, this);
        for (IAbility<U>* ability : gameObject().template GetComponentsInChildren<IAbility<U>>()) {
            abilities_.emplace_back(ability);
            steps_.push_back({ability->FrameworkAbility()});
        }
        for (const AbilityRef& ref : abilities_) {
            IAbility<U>& ability = *ref.Unchecked();
            cache_.StoreIfAbsent(typeid(ability), ref.id(), dynamic_cast<void*>(&ability));
        }
        ForEachAbility([this](IAbility<U>& ability) { ability.AbilityConstruct(&self()); });
    }

    void Initialize() override {
        if (IsInitialized()) {
            ReportGenericException(this);
            return;
        }
        for (std::size_t i = 0; i < abilities_.size(); ++i) {
            IAbility<U>* ability = abilities_[i].get();
            if (!ability)
                continue;
            if (Ability<U>* framework = steps_[i].framework) {
                framework->InitializeFor(&self());
            } else {
                ability->AbilityInitialize(&self());
            }
        }
    }

    void Dispose() override {
        if (!IsInitialized()) {
            ReportGenericException(this);
            return;
        }
        ForEachAbility([this](IAbility<U>& ability) { ability.AbilityDispose(&self()); });
    }

  protected:
    void* LookUp(const std::type_info& type, typename IUnit<U>::TargetCast cast) final {
        return LookUpCached(type, cast);
    }

  private:
    void* LookUpCached(const std::type_info& type, typename IUnit<U>::TargetCast cast) {
        const AbilityLookupCache::Result cached = cache_.Find(type);
        if (cached.outcome == AbilityLookupCache::Outcome::Found)
            return ObjectRegistry::IsAlive(cached.entry->ability) ? cached.entry->target : nullptr;
        if (cached.outcome == AbilityLookupCache::Outcome::Unknown) {
            for (const AbilityRef& ref : abilities_) {
                IAbility<U>* ability = ref.get();
                if (!ability)
                    continue;
                if (void* target = cast(*ability)) {
                    cache_.StoreIfAbsent(type, ref.id(), target);
                    return target;
                }
            }
            cache_.RememberMissing(type);
        }
        return nullptr;
    }

    U& self() noexcept {
        static_assert(std::derived_from<U, Unit<U>>, "a unit class U derives from Unit<U>");
        return static_cast<U&>(*this);
    }

    // Abilities destroyed since the collection are skipped.
    template <class F>
    void ForEachAbility(F&& step) {
        for (const AbilityRef& ref : abilities_)
            if (IAbility<U>* ability = ref.get())
                step(*ability);
    }

    // Of abilities_, index for index: the framework's part of each (none for another
    // implementation), which the start-up pass calls without the interface.
    struct AbilityStep {
        Ability<U>* framework;
    };

    std::vector<AbilityRef> abilities_;
    std::vector<AbilityStep> steps_;
    AbilityLookupCache cache_;
};

}  // namespace hexisle
