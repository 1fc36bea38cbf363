// Injections: what a behaviour's DeclareInjections names, and how each kind of mark is filled.
//
//   void DeclareInjections(Injections& in) override {
//       in.InjectField(_poolManager);         // the registered PoolManager, recorded as a
//       dependency in.InjectComponent(_camera);          // the first Camera on this scene object,
//       or none in.InjectLayerMask(_mask, {"Ground"}); Base::DeclareInjections(in);          // own
//       fields first, then the base class's
//   }
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frame/collision_layers.hpp"
#include "frame/dependencies_provider.hpp"
#include "frame/initializable_behaviour.hpp"
#include "frame/isingleton.hpp"
#include "frame/type_key.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

// Each declaration is visited once per pass; a pass fills only its own kind of mark, so fields
// are filled before components, and those before layer masks, each in declaration order.
class Injections {
  public:
    enum class Pass { Fields, Components, LayerMasks };

    // Without a provider (no dependency context loaded) a manager field cannot be filled.
    static void Run(Pass pass, InitializableBehaviour& target, DependenciesProvider* provider) {
        Injections injections(pass, target, provider);
        target.DeclareInjections(injections);
    }

    // The manager registered under exactly T; throws "Dependency not found: " + T's name.
    template <class T>
    requires NamedClass<T> && std::derived_from<T, InitializableBehaviour> &&
        std::derived_from<T, ISingleton>
    void InjectField(Ref<T>& field) {
        if (pass_ != Pass::Fields)
            return;
        if (!provider_)
            throw std::logic_error("Dependency not found: " + std::string(T::kClassName));
        T& manager = provider_->Get<T>();
        field = manager;
        target_.AddDependency(manager);
    }

    // The first T (or subclass) on the target's own scene object, or none.
    template <std::derived_from<Component> T>
    void InjectComponent(Ref<T>& field) {
        if (pass_ == Pass::Components)
            field = target_.GetComponent<T>();
    }

    // Bit n for each named collision layer n; names of no layer add nothing.
    void InjectLayerMask(std::int32_t& field, std::initializer_list<std::string_view> layerNames) {
        if (pass_ == Pass::LayerMasks)
            field = CollisionLayerMask(target_.world(), layerNames);
    }

  private:
    Injections(Pass pass, InitializableBehaviour& target, DependenciesProvider* provider)
        : pass_(pass), target_(target), provider_(provider) {}

    Pass pass_;
    InitializableBehaviour& target_;
    DependenciesProvider* provider_;
};

}  // namespace hexisle
