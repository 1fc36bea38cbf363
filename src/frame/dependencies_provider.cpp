// DependenciesProvider: lookup with a per-class cache, and field injection.
#include "frame/dependencies_provider.hpp"

#include "frame/injections.hpp"

namespace hexisle {

InitializableBehaviour& DependenciesProvider::Get(const TypeKey& type) {
    const Dependency& dependency = dependenciesCollection_.GetDependencyByType(type);
    InitializableBehaviour* object = nullptr;
    if (!dependency.IsSingleton) {
        object = dependency.Factory(*this);
    } else {
        auto cached = singletons_.find(type.type);
        if (cached == singletons_.end())
            cached = singletons_.emplace(type.type, dependency.Factory(*this)).first;
        object = cached->second.get();
    }
    // A destroyed manager is no manager: handing it out would only defer the failure.
    if (!object)
        throw std::logic_error("Dependency not found: " + std::string(type.name));
    return *object;
}

Component& DependenciesProvider::Inject(Component& dependant) {
    if (auto* behaviour = dynamic_cast<InitializableBehaviour*>(&dependant))
        Injections::Run(Injections::Pass::Fields, *behaviour, this);
    return dependant;
}

}  // namespace hexisle
