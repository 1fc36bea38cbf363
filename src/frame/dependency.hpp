// Dependency: one registration of the container (the class it answers to, how its object is
// made, whether that object is made once, and the manager it stands for), and its factories.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "frame/initializable_behaviour.hpp"
#include "frame/isingleton.hpp"
#include "frame/type_key.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class DependenciesProvider;

// Copies share one identity, so two records made from one factory compare equal.
class DependencyFactory {
  public:
    // Returns none when the object it would hand out is gone.
    using Delegate = std::function<InitializableBehaviour*(DependenciesProvider&)>;

    DependencyFactory() = default;
    explicit DependencyFactory(Delegate make)
        : make_(std::make_shared<const Delegate>(std::move(make))) {}

    // The given instance every time, while it lives.
    [[nodiscard]] static DependencyFactory FromInstance(InitializableBehaviour& instance) {
        return DependencyFactory([target = Ref<InitializableBehaviour>(instance)](
                                     DependenciesProvider&) { return target.get(); });
    }

    [[nodiscard]] InitializableBehaviour* operator()(DependenciesProvider& provider) const {
        return make_ && *make_ ? (*make_)(provider) : nullptr;
    }

    friend bool operator==(const DependencyFactory& a, const DependencyFactory& b) noexcept {
        return a.make_ == b.make_;
    }

  private:
    std::shared_ptr<const Delegate> make_;
};

struct Dependency {
    TypeKey Type;
    DependencyFactory Factory;
    bool IsSingleton = true;
    Ref<ISingleton> Manager;

    friend bool operator==(const Dependency& a, const Dependency& b) noexcept {
        return a.Type == b.Type && a.Factory == b.Factory && a.IsSingleton == b.IsSingleton &&
               a.Manager.id() == b.Manager.id();
    }
};

}  // namespace hexisle
