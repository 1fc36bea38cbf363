// SetupManagers: registering the scenes' managers and tearing them down.
#include "frame/setup_managers.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Registers the scenes' managers in the dependency collection and later tears them down through
// it. Setup hands each one it accepts to AddManager; DestroyDependencies then works from the front
// of one of the collection's lists until that list is empty. A manager that is its class's shared
// instance calls RemoveDependency while it is being destroyed, so records can vanish in the middle
// of a tear-down step.
void SetupManagers::Setup() {
    for (const Ref<InitializableBehaviour> behaviour :
         world().FindObjectsOfType<InitializableBehaviour>(false)) {
        if (!behaviour || &behaviour->gameObject() == &gameObject() || behaviour->IsDestroyed())
            continue;
        // A cross-cast between unrelated bases: a behaviour that is no manager gives null.
        // IsCurrent then drops a permanent manager whose class already has another shared
        // instance.
        auto* manager = dynamic_cast<ISingleton*>(behaviour.get());
        if (manager && manager->IsCurrent()) {
            // Bound first: typeid of a call's result makes the call an evaluated operand.
            const InitializableBehaviour& found = *behaviour;
            AddManager(TypeKey{typeid(found), found.className()}, *manager);
        }
    }
}

void SetupManagers::AddManager(const TypeKey& type, ISingleton& manager) {
    dependenciesCollection().Add(
        {type, DependencyFactory::FromInstance(manager.Self()), true, Ref<ISingleton>(&manager)});
}

// Managers on the root's own object have no record, so they return early instead of reaching the
// throw.
void SetupManagers::RemoveDependency(const TypeKey& type, ISingleton& manager) {
    if (&manager.Self().gameObject() == &gameObject())
        return;
    const std::vector<Dependency>& all = dependenciesCollection().dependencies();
    const Ref<ISingleton> wanted(&manager);
    const auto it = std::find_if(all.begin(), all.end(), [&](const Dependency& d) {
        return d.Type == type && d.Manager == wanted;
    });
    if (it == all.end())
        throw std::logic_error("Dependency not found");
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): Remove erases *it
    const Dependency found = *it;
    dependenciesCollection().Remove(found);
}

void SetupManagers::DestroyDependencies(const std::vector<Dependency>& list) {
    DependenciesCollection& collection = dependenciesCollection();
    // The list must be the collection's own, not a copy: it shrinks only through the removals made
    // below, and a copy would keep the loop running forever.
    while (!list.empty()) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the front is erased
        const Dependency dependency = list.front();
        try {
            ISingleton* manager = dependency.Manager.get();
            if (!manager) {
                // Destroyed without its destruction moment: nothing left to tear down.
                collection.Remove(dependency);
                continue;
            }
            manager->DoDestroy();
            if (!dependency.Manager) {
                // A dependant's object carried the manager too.
                if (!list.empty() && list.front() == dependency)
                    collection.Remove(dependency);
                continue;
            }
            // Taken before the destruction, because the object can no longer be reached through
            // the manager afterwards.
            const Ref<GameObject> object(manager->Self().gameObject());
            world().DestroyImmediate(manager->Self());
            // Only the shared instance removes its own record; a replaced one is moved past.
            if (!list.empty() && list.front() == dependency) {
                collection.Remove(dependency);
                if (object)
                    collection.DecUsages(*object);
            }
            if (object && !collection.HasUsages(*object))
                world().DestroyImmediate(*object);
        } catch (const std::exception& e) {
            // One failure ends the whole loop and leaves the remaining records in place;
            // DoDestroyInternal still goes on to destroy the root.
            Log::Error(e.what(), this);
            return;
        }
    }
}

void SetupManagers::DoDestroyInternal(bool needToDestroyPermanentDependencies) {
    const DependenciesCollection& collection = dependenciesCollection();
    DestroyDependencies(needToDestroyPermanentDependencies ? collection.dependencies()
                                                           : collection.nonPermanentDependencies());
    // Last, since the loop above works on this object's collection.
    world().DestroyImmediate(gameObject());
}

}  // namespace hexisle
