// Wrapper<T>: a singleton whose only content is the T component of its own scene object, so a
// plain component can be reached like a manager.
#pragma once

#include <string_view>

#include "frame/injections.hpp"
#include "frame/singleton.hpp"

namespace hexisle {

template <std::derived_from<Component> T>
class Wrapper : public Singleton<Wrapper<T>> {
  public:
    static constexpr std::string_view kClassName = "Wrapper";

    // None until the wrapper is injected, or when its object has no T.
    [[nodiscard]] T* Get() const noexcept { return component_.get(); }

    void DeclareInjections(Injections& injections) override {
        injections.InjectComponent(component_);
        Singleton<Wrapper<T>>::DeclareInjections(injections);
    }

  private:
    Ref<T> component_;
};

}  // namespace hexisle
