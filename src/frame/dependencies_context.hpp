// DependenciesContext: the abstract root of the dependency container. It builds its provider
// when it initializes and injects every initializing behaviour.
#pragma once

#include <memory>
#include <string_view>

#include "frame/dependencies_collection.hpp"
#include "frame/dependencies_provider.hpp"
#include "frame/singleton.hpp"

namespace hexisle {

// Contract: Inject first runs the context's own initialization (so a behaviour that
// initializes before the context still finds it ready), then fills the marked fields, then the
// marked components, then the layer masks. Initialization: Setup, the provider, the inject-field
// marks of every component of the context's own subtree (inactive ones too), Configure.
class DependenciesContext : public Singleton<DependenciesContext> {
  public:
    static constexpr int kExecutionOrder = -1;
    static constexpr std::string_view kClassName = "DependenciesContext";

    void Inject(InitializableBehaviour& dependant);
    // Called by a manager's destruction while it is its class's shared instance.
    virtual void RemoveDependency(const TypeKey& type, ISingleton& manager) = 0;

    [[nodiscard]] DependenciesCollection& dependenciesCollection() noexcept {
        return dependenciesCollection_;
    }
    // None until the context has initialized.
    [[nodiscard]] DependenciesProvider* dependenciesProvider() noexcept {
        return dependenciesProvider_.get();
    }

  protected:
    virtual void Setup() = 0;
    virtual void Configure() = 0;
    void Initialize() override;

  private:
    DependenciesCollection dependenciesCollection_;
    std::unique_ptr<DependenciesProvider> dependenciesProvider_;
};

}  // namespace hexisle
