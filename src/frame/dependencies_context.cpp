// DependenciesContext: its initialization and the injection of one behaviour.
#include "frame/dependencies_context.hpp"

#include "frame/injections.hpp"

namespace hexisle {

void DependenciesContext::Initialize() {
    Setup();
    // Built after Setup, it keeps a reference to the collection rather than a copy, so
    // registrations added later are found too.
    dependenciesProvider_ = std::make_unique<DependenciesProvider>(dependenciesCollection_);
    for (const Ref<Component> component : gameObject().GetComponentsInChildren<Component>(true))
        if (component)
            dependenciesProvider_->Inject(*component);
    Configure();
}

void DependenciesContext::Inject(InitializableBehaviour& dependant) {
    ForceInitialize();
    // Still null while Setup runs, because ForceInitialize returns at once when initialization is
    // under way; a manager field injected then throws.
    DependenciesProvider* provider = dependenciesProvider_.get();
    Injections::Run(Injections::Pass::Fields, dependant, provider);
    Injections::Run(Injections::Pass::Components, dependant, provider);
    Injections::Run(Injections::Pass::LayerMasks, dependant, provider);
}

}  // namespace hexisle
