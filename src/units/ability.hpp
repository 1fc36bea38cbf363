// Ability<U>: a component that is one ability of a unit of class U, switched on and off by
// deactivators, and switching off the abilities below it while it is off.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/inline_list.hpp"
#include "platform/lifetime/lifetime_registry.hpp"
#include "platform/scene/game_object.hpp"
#include "units/unit_errors.hpp"
#include "units/unit_interfaces.hpp"

namespace hexisle {

// Contract:
// - Its unit constructs, initializes and disposes it; game abilities override Initialize (their
//   start-up) and, where needed, OnActivated / OnDeactivated, never the scene moments.
// - Initialized, it is announced to the lifetime registry and is at once active (no
//   deactivators) or inactive; its own object being inactive or the component disabled counts
//   as a deactivator.
// - While it is inactive, its transform is a deactivator of every ability below its object.
// - Deactivators are kept once each by identity; adding one twice and removing it once
//   leaves none.
template <class U>
class Ability : public Behaviour, public IAbility<U> {
  public:
    static constexpr std::string_view kNotInitializedCompletely =
        "Ability is not initialized completely";

    using Behaviour::GetComponent;
    using AbilityRef = Ref<IAbility<U>>;

    [[nodiscard]] U* unit() const noexcept final { return unit_.get(); }
    [[nodiscard]] bool IsConstructed() const noexcept { return isConstructed_; }
    [[nodiscard]] bool IsInitialized() const noexcept final { return isInitialized_; }
    [[nodiscard]] bool IsActive() const noexcept final { return isActive_; }
    [[nodiscard]] int DeactivatorsCount() const noexcept {
        return static_cast<int>(deactivators_.size());
    }
    // Known from construction on.
    [[nodiscard]] const std::vector<AbilityRef>* innerAbilities() const noexcept {
        return innerKnown_ ? &innerAbilities_ : nullptr;
    }

    HandlerId AddActivatedHandler(IAbilityBase::Handler handler) final {
        return activated_.Add(std::move(handler));
    }
    bool RemoveActivatedHandler(HandlerId id) final { return activated_.Remove(id); }
    HandlerId AddDeactivatedHandler(IAbilityBase::Handler handler) final {
        return deactivated_.Add(std::move(handler));
    }
    bool RemoveDeactivatedHandler(HandlerId id) final { return deactivated_.Remove(id); }

    void AddDeactivator(Object& deactivator) final {
        if (IndexOfDeactivator(deactivator.id()) != kNotHeld)
            return;
        deactivators_.push_back(Ref<Object>(&deactivator));
        if (isInitialized_ && innerKnown_)
            UpdateState();
    }

    // The last one takes the place of the one removed.
    void RemoveDeactivator(Object& deactivator) final {
        const std::size_t index = IndexOfDeactivator(deactivator.id());
        if (index == kNotHeld)
            return;
        deactivators_[index] = deactivators_.back();
        deactivators_.pop_back();
        if (isInitialized_ && innerKnown_)
            UpdateState();
    }

    void GetDeactivators(std::vector<Ref<Object>>& out) const final {
        out.insert(out.end(), deactivators_.begin(), deactivators_.end());
    }

    [[nodiscard]] Component& AbilityComponent() noexcept final { return *this; }
    [[nodiscard]] const Component& AbilityComponent() const noexcept final { return *this; }

    void AbilityConstruct(U* unit) final {
        if (!unit_) {
            unit_ = unit;
        } else if (isInitialized_) {
            throw AbilityUnitError("An initialized ability cannot be given a unit: " +
                                   gameObject().ScenePath());
        }
        std::vector<AbilityRef> inner;
        for (IAbility<U>* ability : gameObject().template GetComponentsInChildren<IAbility<U>>())
            if (&ability->AbilityComponent().gameObject() != &gameObject())
                inner.emplace_back(ability);
        innerAbilities_ = std::move(inner);
        innerKnown_ = true;
        if (!isConstructed_) {
            Construct();
            isConstructed_ = true;
        }
    }

    void AbilityInitialize(U* unit) final {
        if (isInitialized_) {
            ReportGenericException(this);
            return;
        }
        RequireOwnUnit(unit, "initialized");
        Initialize();
        isInitialized_ = true;
        LifetimeRegistry::Announce(world(), *this, LifetimeMoment::Initialized);
        canUpdateState_ = true;
        if (gameObject().activeInHierarchy()) {
            UpdateState();
        } else {
            OnDisable();
        }
    }

    void AbilityDispose(U* unit) final {
        if (!isInitialized_) {
            // Destroyed with its unit, it has disposed itself already: nothing to report.
            if (!isDestroyed_)
                ReportGenericException(this);
            return;
        }
        RequireOwnUnit(unit, "disposed");
        isActive_ = false;
        deactivators_.clear();
        isInitialized_ = false;
        LifetimeRegistry::Announce(world(), *this, LifetimeMoment::Disposed);
        Dispose();
        canUpdateState_ = false;
    }

    void OnEnable() final {
        if (isInitialized_)
            RemoveDeactivator(gameObject());
    }

    void OnDisable() final {
        if (isInitialized_)
            AddDeactivator(gameObject());
    }

    void OnDestroy() final {
        isDestroyed_ = true;
        if (isInitialized_) {
            isInitialized_ = false;
            LifetimeRegistry::Announce(world(), *this, LifetimeMoment::Disposed);
            Dispose();
        }
        Destroy();
        LifetimeRegistry::Announce(world(), *this, LifetimeMoment::Destroyed);
    }

  protected:
    virtual void Construct() {}
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Destroy() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

  private:
    static constexpr std::size_t kNotHeld = SIZE_MAX;
    // Kept inline: an island's abilities hold one or two each (their object, the transform of
    // the ability above) and get them without an allocation.
    static constexpr std::size_t kInlineDeactivators = 2;

    [[nodiscard]] std::size_t IndexOfDeactivator(ObjectId id) const noexcept {
        for (std::size_t i = 0; i < deactivators_.size(); ++i)
            if (deactivators_[i].id() == id)
                return i;
        return kNotHeld;
    }

    void RequireOwnUnit(const U* unit, std::string_view step) const {
        if (!unit || unit != unit_.get())
            throw AbilityUnitError("Ability " + std::string(step) +
                                   " with another unit than its own: " + gameObject().ScenePath());
    }

    void UpdateState() {
        if (!canUpdateState_)
            return;
        if (!innerKnown_) {
            Log::Error(kNotInitializedCompletely, this);
            return;
        }
        const bool wasActive = isActive_;
        isActive_ = deactivators_.empty();
        // The inner abilities live on other objects: asked for together, their memory arrives
        // at once instead of one wait per call. A destroyed one is only fetched, never read.
        for (const AbilityRef& ref : innerAbilities_)
            __builtin_prefetch(ref.Unchecked());
        // Every ability on this object passes the same transform, so they count as one.
        for (std::size_t i = 0; i < innerAbilities_.size(); ++i) {
            IAbility<U>* inner = innerAbilities_[i].get();
            if (!inner)
                continue;
            if (isActive_) {
                inner->RemoveDeactivator(transform());
            } else {
                inner->AddDeactivator(transform());
            }
        }
        if (isActive_ == wasActive)
            return;
        if (isActive_) {
            OnActivated();
            activated_.Raise(*this);
        } else {
            OnDeactivated();
            deactivated_.Raise(*this);
        }
    }

    // The flags first, right after the interface's vtable pointer that a unit's calls land on:
    // the unit asks for that place ahead of its passes, and the flags come with it, as does
    // the inner list that every state update walks.
    bool isConstructed_ = false;
    bool isInitialized_ = false;
    bool isActive_ = false;
    bool canUpdateState_ = false;
    bool isDestroyed_ = false;
    bool innerKnown_ = false;  // constructed: innerAbilities_ holds the abilities below
    std::vector<AbilityRef> innerAbilities_;
    Ref<U> unit_;
    InlineList<Ref<Object>, kInlineDeactivators> deactivators_;
    HandlerList<IAbilityBase&> activated_;
    HandlerList<IAbilityBase&> deactivated_;
};

}  // namespace hexisle
