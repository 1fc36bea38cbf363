// SetupManagers: the composition root. It registers every current singleton manager of the
// loaded scenes under its own class, and tears the managers down in registration order.
#pragma once

#include <string_view>
#include <vector>

#include "frame/dependencies_context.hpp"

namespace hexisle {

// Registration happens once, when the root initializes (it runs before every other
// component): a manager created later is not registered. Managers on the root's own object are
// never registered. Behaviours with inject-field marks belong outside the root's subtree, which
// the root injects on its own.
class SetupManagers : public DependenciesContext {
  public:
    static constexpr int kExecutionOrder = -10000;
    static constexpr std::string_view kClassName = "SetupManagers";

    [[nodiscard]] std::string_view className() const noexcept override { return kClassName; }

    void AddManager(const TypeKey& type, ISingleton& manager);
    // Throws "Dependency not found" when no record has this class and this manager.
    void RemoveDependency(const TypeKey& type, ISingleton& manager) override;

    // Tears down the non-permanent managers (or all of them), then the root's own object.
    void DoDestroyInternal(bool needToDestroyPermanentDependencies);
    void DoDestroy() override { DoDestroyInternal(false); }
    // Quitting takes every manager, permanent ones too.
    void OnApplicationQuit() override { DoDestroyInternal(true); }

  protected:
    void Setup() override;
    void Configure() override {}

  private:
    // `list` is one of the collection's own lists: each torn-down record leaves it.
    void DestroyDependencies(const std::vector<Dependency>& list);
};

}  // namespace hexisle
