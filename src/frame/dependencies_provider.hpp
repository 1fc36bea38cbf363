// DependenciesProvider: looks registrations up by class, makes singleton objects once, and fills
// a behaviour's inject-field marks.
#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "frame/dependencies_collection.hpp"
#include "frame/initializable_behaviour.hpp"
#include "frame/type_key.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle {

class DependenciesProvider {
  public:
    explicit DependenciesProvider(const DependenciesCollection& collection)
        : dependenciesCollection_(collection) {}

    // Throws "Dependency not found: " + the class name when nothing is registered under exactly
    // this class, or when the registered object has been destroyed.
    [[nodiscard]] InitializableBehaviour& Get(const TypeKey& type);

    template <NamedClass T>
    [[nodiscard]] T& Get() {
        InitializableBehaviour& object = Get(TypeKey::Of<T>());
        T* typed = dynamic_cast<T*>(&object);
        if (!typed)
            throw std::logic_error("Dependency is not a " + std::string(T::kClassName) + ": " +
                                   object.gameObject().ScenePath());
        return *typed;
    }

    // Fills the inject-field marks of an InitializableBehaviour (others have none).
    Component& Inject(Component& dependant);

  private:
    const DependenciesCollection& dependenciesCollection_;
    std::unordered_map<std::type_index, Ref<InitializableBehaviour>> singletons_;
};

}  // namespace hexisle
