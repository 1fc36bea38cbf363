// SingletonBase: dependants, deactivation after initializing, and the tear-down of dependants.
#include "frame/singleton.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "frame/dependencies_context.hpp"
#include "platform/core/log.hpp"

namespace hexisle {

void SingletonBase::Bind(InitializableBehaviour& dependant) {
    const Ref<InitializableBehaviour> added(dependant);
    if (std::find(dependants_.begin(), dependants_.end(), added) != dependants_.end())
        throw std::logic_error("Already bind: " + dependant.gameObject().ScenePath() + " to " +
                               gameObject().ScenePath());
    dependants_.push_back(added);
    dependantNames_.push_back(dependant.gameObject().name() + "_" + dependant.name());
}

void SingletonBase::Unbind(InitializableBehaviour& dependant) {
    const auto it =
        std::find(dependants_.begin(), dependants_.end(), Ref<InitializableBehaviour>(dependant));
    if (it == dependants_.end())
        throw std::logic_error("Not bind: " + dependant.gameObject().ScenePath() + " to " +
                               gameObject().ScenePath());
    const auto index = it - dependants_.begin();
    dependants_.erase(it);
    dependantNames_.erase(dependantNames_.begin() + index);
}

void SingletonBase::DoDestroy() {
    while (!dependants_.empty()) {
        const Ref<InitializableBehaviour> first = dependants_.front();
        if (InitializableBehaviour* dependant = first.get()) {
            world().DestroyImmediate(dependant->gameObject());
        } else {
            Log::Warning("Dependant is null: " + dependantNames_.front() + " (of " +
                             gameObject().name() + "_" + name() +
                             "). Maybe it overrides OnDestroy without calling the base one",
                         this);
        }
        // A dependant that did not unbind itself (destroyed without its destruction moment)
        // must not keep the loop going.
        if (!dependants_.empty() && dependants_.front() == first) {
            dependants_.erase(dependants_.begin());
            dependantNames_.erase(dependantNames_.begin());
        }
    }
}

void SingletonBase::PostInitialize() {
    if (!deactivateOnInitialize)
        return;
    for (const Ref<InitializableBehaviour> child :
         gameObject().GetComponentsInChildren<InitializableBehaviour>(false)) {
        if (child)
            child->ForceInitialize();
    }
    gameObject().SetActive(false);
}

// A manager the context never registered (made after the set-up, or never set up) has no record
// to remove, and its destruction is no error.
bool SingletonBase::IsRegisteredIn(DependenciesContext& context) {
    const TypeKey type{typeid(*this), className()};
    const Ref<ISingleton> self(this);
    const std::vector<Dependency>& all = context.dependenciesCollection().dependencies();
    return std::any_of(all.begin(), all.end(), [&](const Dependency& dependency) {
        return dependency.Type == type && dependency.Manager == self;
    });
}

void SingletonBase::DestroyManager(bool wasSharedInstance) {
    std::exception_ptr failure;
    if (wasSharedInstance) {
        try {
            DependenciesContext* context = Singleton<DependenciesContext>::CachedInstance();
            if (context && IsRegisteredIn(*context))
                context->RemoveDependency(TypeKey{typeid(*this), className()}, *this);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The dependants' bookkeeping goes in every case; the error is still the caller's.
    InitializableBehaviour::OnDestroy();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace hexisle
