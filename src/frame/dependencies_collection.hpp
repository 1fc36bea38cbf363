// DependenciesCollection: the container's registrations in order, the non-permanent ones
// apart, and how many registered managers live on each scene object.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frame/dependency.hpp"

namespace hexisle {

class GameObject;

class DependenciesCollection {
  public:
    void Add(const Dependency& dependency);
    // The first equal record goes; its object's usage count drops (the entry stays).
    void Remove(const Dependency& dependency);

    void IncUsages(const GameObject& object);
    void DecUsages(const GameObject& object);
    [[nodiscard]] bool HasUsages(const GameObject& object) const;

    // The first record registered under exactly this class (no base class or interface
    // matches); throws "Dependency not found: " + the class name.
    [[nodiscard]] const Dependency& GetDependencyByType(const TypeKey& type) const;

    [[nodiscard]] const std::vector<Dependency>& dependencies() const noexcept {
        return dependencies_;
    }
    [[nodiscard]] const std::vector<Dependency>& nonPermanentDependencies() const noexcept {
        return nonPermanentDependencies_;
    }

  private:
    std::vector<Dependency> dependencies_;
    std::vector<Dependency> nonPermanentDependencies_;
    std::unordered_map<std::int64_t, std::int32_t> usages_;  // by the object's instance id
};

}  // namespace hexisle
