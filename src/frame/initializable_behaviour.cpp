// InitializableBehaviour: the guarded initialization sequence, dependencies and destroy actions.
#include "frame/initializable_behaviour.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "frame/dependencies_context.hpp"
#include "frame/injections.hpp"
#include "frame/setup_managers.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle {

// Awake and OnEnable test the same flag in opposite senses, so just one of them starts the
// sequence for a given setting.
void InitializableBehaviour::Awake() {
    if (!initializeWhenEnabled)
        InitializeInternal();
}

void InitializableBehaviour::OnEnable() {
    if (initializeWhenEnabled)
        InitializeInternal();
}

void InitializableBehaviour::ForceInitialize() {
    InitializeInternal();
}

void InitializableBehaviour::InitializeInternal() {
    if (isInitializing_ || initialized_)
        return;
    // Set before injection, since injecting or a phase can lead back to ForceInitialize on this
    // object. It is cleared only on the last line, so a throw or an early return leaves it set and
    // blocks another attempt.
    isInitializing_ = true;
    // The composition root fills the container; it is not a dependant of it.
    if (typeid(*this) != typeid(SetupManagers))
        InjectSelf();
    // A permanent duplicate destroys itself in PreInitialize; the later phases are not for it.
    const Ref<InitializableBehaviour> self(this);
    PreInitialize();
    if (!self)
        return;
    Initialize();
    if (!self)
        return;
    PostInitialize();
    initialized_ = true;
    isInitializing_ = false;
}

void InitializableBehaviour::InjectSelf() {
    if (DependenciesContext* context = Singleton<DependenciesContext>::Instance()) {
        context->Inject(*this);
        return;
    }
    // No container in the loaded scenes: only a field that needs a manager is an error.
    Injections::Run(Injections::Pass::Fields, *this, nullptr);
    // These two passes never read the provider, so they work the same with no container loaded.
    Injections::Run(Injections::Pass::Components, *this, nullptr);
    Injections::Run(Injections::Pass::LayerMasks, *this, nullptr);
}

void InitializableBehaviour::AddDependency(ISingleton& dependency) {
    const Ref<ISingleton> added(&dependency);
    if (std::find(dependencies_.begin(), dependencies_.end(), added) != dependencies_.end())
        throw std::logic_error("Already dependent: " + gameObject().ScenePath() + " to " +
                               dependency.Self().gameObject().ScenePath());
    // The record is what OnDestroy walks to undo the Bind below, so the two belong together.
    dependencies_.push_back(added);
    dependency.Bind(*this);
}

// With a bindObject, two links are made: it receives a withdraw action that removes the original
// from here, and a Binding here remembers that withdraw action. Whichever side is destroyed first
// uses its link to clean up the other.
void InitializableBehaviour::RegisterDestroyAction(const DestroyAction& action,
                                                   InitializableBehaviour* bindObject) {
    destroyEvent_.push_back(action);
    if (!bindObject || !bindObject->IsAlive())
        return;
    const bool alreadyBound = std::any_of(bindings_.begin(), bindings_.end(),
                                          [&](const Binding& b) { return b.action == action; });
    if (alreadyBound)
        throw std::logic_error("Not implemented: a destroy action bound twice on " +
                               gameObject().ScenePath());
    // The lambda is stored on bindObject, which may outlive this behaviour, so it holds a checked
    // reference instead of a bare this.
    const Ref<InitializableBehaviour> self(this);
    DestroyAction withdraw([self, action] {
        if (InitializableBehaviour* owner = self.get()) {
            // The binding goes first so that UnregisterDestroyAction finds none and does not call
            // back into the bound object, which is running this very action.
            std::erase_if(owner->bindings_, [&](const Binding& b) { return b.action == action; });
            owner->UnregisterDestroyAction(action);
        }
    });
    // Passing no bindObject makes this a plain registration, so the call does not bind in turn.
    bindObject->RegisterDestroyAction(withdraw, nullptr);
    bindings_.push_back({action, Ref<InitializableBehaviour>(bindObject), withdraw});
}

void InitializableBehaviour::UnregisterDestroyAction(const DestroyAction& action) {
    // Like removing a handler from an event: the latest registration goes.
    const auto last = std::find(destroyEvent_.rbegin(), destroyEvent_.rend(), action);
    // A reverse iterator's base lies one past its element, hence the extra step. For A, B, A the
    // search stops at index 2, last.base() is 3 and next(last).base() is 2, the element to erase.
    if (last != destroyEvent_.rend())
        destroyEvent_.erase(std::next(last).base());
    const auto binding = std::find_if(bindings_.begin(), bindings_.end(),
                                      [&](const Binding& b) { return b.action == action; });
    if (binding == bindings_.end())
        return;
    // Copied because the erase below invalidates the iterator, while the bound object and withdraw
    // action are still needed.
    const Binding withdrawn = *binding;
    bindings_.erase(binding);
    if (InitializableBehaviour* bound = withdrawn.bound.get())
        bound->UnregisterDestroyAction(withdrawn.withdraw);
}

void InitializableBehaviour::OnDestroy() {
    // A snapshot: an action may withdraw others while the list runs.
    const std::vector<DestroyAction> actions = destroyEvent_;
    // An action withdrawn by an earlier one still runs, as the loop reads the copy.
    for (const DestroyAction& action : actions) {
        // One failing action must not keep this behaviour bound to its managers.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(e.what(), this);
        }
    }
    const std::vector<Binding> bindings = bindings_;
    // Takes the withdraw actions off the surviving objects, which would otherwise keep them until
    // their own destruction.
    for (const Binding& binding : bindings)
        if (InitializableBehaviour* bound = binding.bound.get())
            bound->UnregisterDestroyAction(binding.withdraw);
    while (!dependencies_.empty()) {
        const Ref<ISingleton> dependency = dependencies_.front();
        // Removed before Unbind, so the loop advances even when the manager is already gone.
        dependencies_.erase(dependencies_.begin());
        if (ISingleton* manager = dependency.get())
            manager->Unbind(*this);
    }
    // Set last, so IsDestroyed still reads false inside destroy actions and Unbind.
    isDestroyed_ = true;
}

}  // namespace hexisle
