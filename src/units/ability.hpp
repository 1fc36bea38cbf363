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

template <class U>
class Unit;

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
    [[nodiscard]] Ability* FrameworkAbility() noexcept final { return this; }

    void AbilityConstruct(U* unit) final {
        if (!unit_) {
            unit_ = unit;
        } else if (isInitialized_) {
            throw AbilityUnitError("An initialized ability cannot be given a unit: " +
                                   gameObject().ScenePath());
        }
        std::vector<InnerAbility> inner;
        for (IAbility<U>* ability : gameObject().template GetComponentsInChildren<IAbility<U>>())
            if (&ability->AbilityComponent().gameObject() != &gameObject())
                inner.push_back({AbilityRef(ability), ability->FrameworkAbility()});
        innerAbilities_ = std::move(inner);
        innerKnown_ = true;
        if (!isConstructed_) {
            Construct();
            isConstructed_ = true;
        }
    }

    void AbilityInitialize(U* unit) final { InitializeFor(unit); }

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
    friend class Unit<U>;

    // An ability below this one's object, with the framework's part of it when it is one (every
    // game ability is), which state updates reach without the interface's calls.
    struct InnerAbility {
        AbilityRef ref;
        Ability* framework = nullptr;
    };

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

    // AbilityInitialize's steps; its unit calls them straight.
    void InitializeFor(U* unit) {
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

    void RequireOwnUnit(const U* unit, std::string_view step) const {
        if (!unit || unit != unit_.get()) [[unlikely]]
            RefuseOtherUnit(step);
    }
    [[noreturn, gnu::noinline, gnu::cold]] void RefuseOtherUnit(std::string_view step) const {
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
        if (!innerAbilities_.empty())
            PassStateInward();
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

    // Every ability on this object passes the same transform, so they count as one.
    void PassStateInward() {
        Object& own = transform();
        for (const InnerAbility& inner : innerAbilities_) {
            IAbility<U>* live = inner.ref.get();
            if (!live)
                continue;
            if (Ability* framework = inner.framework) {
                framework->PassDeactivator(own, !isActive_);
            } else if (isActive_) {
                live->RemoveDeactivator(own);
            } else {
                live->AddDeactivator(own);
            }
        }
    }
    void PassDeactivator(Object& deactivator, bool add) {
        if (add) {
            AddDeactivator(deactivator);
        } else if (!deactivators_.empty()) {
            RemoveDeactivator(deactivator);
        }
    }

    // What a unit's start-up reads first, right after the interface's vtable pointer that its
    // calls land on: the flags, the unit it checks, the deactivators the state is made of, and
    // the inner list that every state update walks.
    bool isConstructed_ = false;
    bool isInitialized_ = false;
    bool isActive_ = false;
    bool canUpdateState_ = false;
    bool isDestroyed_ = false;
    bool innerKnown_ = false;  // constructed: innerAbilities_ holds the abilities below
    Ref<U> unit_;
    InlineList<Ref<Object>, kInlineDeactivators> deactivators_;
    std::vector<InnerAbility> innerAbilities_;
    HandlerList<IAbilityBase&> activated_;
    HandlerList<IAbilityBase&> deactivated_;
};

}  // namespace hexisle
