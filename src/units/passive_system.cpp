// PassiveSystem: following passive abilities and acting on the active ones.
#include "units/passive_system.hpp"

#include <exception>
#include <string>

#include "frame/internal_list_extensions.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "units/ability_system_slots.hpp"
#include "units/ability_text.hpp"

namespace hexisle {

// Keeps two lists, the followed passive abilities and those currently active, and calls PassiveAct
// on the second in Update. Awake registers with the lifetime registry, whose initialization and
// disposal calls add and drop entries; handlers attached in between move abilities in and out of
// the active list. The world's AbilitySystemSlots holds the instance, so a repeated CreateInstance
// returns it while it lives.
PassiveSystem& PassiveSystem::CreateInstance(World& world) {
    AbilitySystemSlots& slots = world.System<AbilitySystemSlots>();
    if (PassiveSystem* existing = slots.passive.get())
        return *existing;
    GameObject& object = world.CreateObject(std::string(kObjectName));
    PassiveSystem& system = object.AddComponent<PassiveSystem>();
    world.DontDestroyOnLoad(object);
    slots.passive = &system;
    return system;
}

PassiveSystem* PassiveSystem::Instance(const World& world) {
    const AbilitySystemSlots* slots = world.FindSystem<AbilitySystemSlots>();
    return slots ? slots->passive.get() : nullptr;
}

std::vector<IPassiveAbility*> PassiveSystem::passiveAbilities() const {
    std::vector<IPassiveAbility*> live;
    for (const Followed& followed : passiveAbilities_)
        if (IPassiveAbility* ability = followed.ability.get())
            live.push_back(ability);
    return live;
}

std::vector<IPassiveAbility*> PassiveSystem::activeAbilities() const {
    std::vector<IPassiveAbility*> live;
    for (const Ref<IPassiveAbility>& ref : activeAbilities_)
        if (IPassiveAbility* ability = ref.get())
            live.push_back(ability);
    return live;
}

void PassiveSystem::Awake() {
    registration_ = world().System<LifetimeRegistry>().Register<IPassiveAbility>(*this);
}

void PassiveSystem::OnInitialized(IPassiveAbility& ability) {
    // A second notification for the same ability would attach the handlers twice, and an
    // activation would then be reported as doubled.
    for (const Followed& followed : passiveAbilities_)
        if (followed.ability.id() == IdentityOf(&ability))
            return;
    const HandlerId activated =
        ability.AddActivatedHandler([this](IAbilityBase& a) { OnAbilityActivated(a); });
    const HandlerId deactivated =
        ability.AddDeactivatedHandler([this](IAbilityBase& a) { OnAbilityDeactivated(a); });
    passiveAbilities_.push_back({Ref<IPassiveAbility>(&ability), activated, deactivated});
    // An activation before the handlers were attached went unheard here, so an ability already
    // active is entered directly.
    if (ability.IsActive())
        OnAbilityActivated(ability);
}

void PassiveSystem::OnDisposed(IPassiveAbility& ability) {
    // Dropped here because, once unfollowed, the ability can no longer report its deactivation to
    // this system.
    InternalListExtensions::RemoveByID(activeAbilities_, &ability);
    const ObjectId id = IdentityOf(&ability);
    for (std::size_t i = 0; i < passiveAbilities_.size(); ++i) {
        if (passiveAbilities_[i].ability.id() != id)
            continue;
        Unfollow(passiveAbilities_[i]);
        // Erasing rather than swapping with the last keeps the order in which abilities were seen.
        passiveAbilities_.erase(passiveAbilities_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void PassiveSystem::OnAbilityActivated(IAbilityBase& ability) {
    auto* passive = dynamic_cast<IPassiveAbility*>(&ability);
    if (!passive)
        return;
    if (!InternalListExtensions::AddUniqueByID(activeAbilities_, Ref<IPassiveAbility>(passive)))
        Log::Error(std::string(kDoubledActivation) + AbilityText(ability),
                   &ability.AbilityComponent());
}

void PassiveSystem::OnAbilityDeactivated(IAbilityBase& ability) {
    if (!InternalListExtensions::RemoveByID(activeAbilities_, &ability))
        Log::Error(std::string(kDeactivationWithoutActivation) + AbilityText(ability),
                   &ability.AbilityComponent());
}

void PassiveSystem::Update() {
    // PassiveAct may switch or dispose abilities and so change activeAbilities_; looping over a
    // copy keeps the iteration valid. If A's act activates C, C first acts in the next Update.
    const std::vector<Ref<IPassiveAbility>> snapshot = activeAbilities_;
    for (const Ref<IPassiveAbility>& ref : snapshot) {
        IPassiveAbility* ability = ref.get();
        // Rechecked per entry since the copy can be stale: with A and B active, A's act may switch
        // B off, and B is then skipped.
        if (!ability || !ability->IsActive())
            continue;
        // An exception is logged against its ability and the loop goes on, so the others still act
        // this frame.
        try {
            ability->PassiveAct();
        } catch (const std::exception& e) {
            Log::Error(e.what(), &ability->AbilityComponent());
        } catch (...) {
            Log::Error("PassiveAct failed", &ability->AbilityComponent());
        }
    }
}

void PassiveSystem::OnDestroy() {
    registration_.Reset();
    // The handlers capture this, so they are taken off living abilities before the system goes.
    for (Followed& followed : passiveAbilities_)
        Unfollow(followed);
    passiveAbilities_.clear();
    activeAbilities_.clear();
}

void PassiveSystem::Unfollow(Followed& followed) {
    if (IPassiveAbility* ability = followed.ability.get()) {
        ability->RemoveActivatedHandler(followed.activated);
        ability->RemoveDeactivatedHandler(followed.deactivated);
    }
}

}  // namespace hexisle
