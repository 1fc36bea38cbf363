// DependenciesCollection: adding, removing and finding registrations.
#include "frame/dependencies_collection.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/scene/game_object.hpp"

namespace hexisle {
namespace {
// Keeps registrations in the order they were added, with a second list for those whose manager is
// not permanent and a usage count per game object. Add and Remove update all three together. Equal
// records may repeat, and each removal erases one of them.
void EraseFirst(std::vector<Dependency>& list, const Dependency& dependency) {
    const auto it = std::find(list.begin(), list.end(), dependency);
    if (it != list.end())
        list.erase(it);
}
}  // namespace

void DependenciesCollection::Add(const Dependency& dependency) {
    // The manager must be alive here, as it is dereferenced without a check.
    ISingleton& manager = *dependency.Manager;
    dependencies_.push_back(dependency);
    if (!manager.IsPermanent())
        nonPermanentDependencies_.push_back(dependency);
    IncUsages(manager.Self().gameObject());
}

void DependenciesCollection::Remove(const Dependency& dependency) {
    EraseFirst(dependencies_, dependency);
    // A record is in the second list only if its manager was not permanent; searching it
    // also serves a record whose manager is already gone.
    ISingleton* manager = dependency.Manager.get();
    if (!manager || !manager->IsPermanent())
        EraseFirst(nonPermanentDependencies_, dependency);
    // Once the manager is gone there is no object left to look the count up by.
    if (manager)
        DecUsages(manager->Self().gameObject());
}

void DependenciesCollection::IncUsages(const GameObject& object) {
    ++usages_[object.instanceId()];
}

void DependenciesCollection::DecUsages(const GameObject& object) {
    --usages_[object.instanceId()];
}

bool DependenciesCollection::HasUsages(const GameObject& object) const {
    // Uses find so that asking about an unknown object adds no entry; no entry means no usages.
    const auto it = usages_.find(object.instanceId());
    return it != usages_.end() && it->second > 0;
}

const Dependency& DependenciesCollection::GetDependencyByType(const TypeKey& type) const {
    // The earliest registration of a type wins. The returned reference points into the vector, so
    // a later Add or Remove can invalidate it.
    const auto it = std::find_if(dependencies_.begin(), dependencies_.end(),
                                 [&](const Dependency& d) { return d.Type == type; });
    if (it == dependencies_.end())
        throw std::logic_error("Dependency not found: " + std::string(type.name));
    return *it;
}

}  // namespace hexisle
