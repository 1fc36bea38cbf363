// Singleton<T>: a manager with one shared instance per class, the record of the behaviours that
// depend on it, and the choice between living with its scene and surviving scene loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/initializable_behaviour.hpp"
#include "frame/scene_service.hpp"
#include "frame/type_key.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

class DependenciesContext;

// The part of every manager that does not depend on its class.
class SingletonBase : public InitializableBehaviour, public ISingleton {
  public:
    // Designer-set: permanent (survives scene loads, the first instance wins).
    bool keepOnSceneLoad = false;
    // Designer-set: after initializing, initialize the children and deactivate the object.
    bool deactivateOnInitialize = false;

    [[nodiscard]] InitializableBehaviour& Self() noexcept override { return *this; }
    [[nodiscard]] bool IsPermanent() const noexcept override { return keepOnSceneLoad; }
    void Bind(InitializableBehaviour& dependant) override;
    void Unbind(InitializableBehaviour& dependant) override;
    void DoDestroy() override;

    // In binding order; a dependant's name is its object's name, "_" and its own name.
    [[nodiscard]] const std::vector<Ref<InitializableBehaviour>>& dependants() const noexcept {
        return dependants_;
    }
    [[nodiscard]] const std::vector<std::string>& dependantNames() const noexcept {
        return dependantNames_;
    }

  protected:
    void PostInitialize() override;
    // The destruction of a manager: when it was its class's shared instance, its registration
    // leaves the dependency context; then the base destruction runs in every case.
    void DestroyManager(bool wasSharedInstance);

  private:
    [[nodiscard]] bool IsRegisteredIn(DependenciesContext& context);

    std::vector<Ref<InitializableBehaviour>> dependants_;
    std::vector<std::string> dependantNames_;
};

// T is the concrete manager class and declares `static constexpr std::string_view kClassName`.
// A subclass that overrides PreInitialize, PostInitialize or OnDestroy calls the base one.
template <class T>
class Singleton : public SingletonBase {
  public:
    // The shared instance; when there is none yet, the first T of the current world's loaded
    // scenes (inactive ones included), so a manager can be reached before it initializes. A
    // search that finds none is not repeated until a component is attached somewhere.
    [[nodiscard]] static T* Instance() { return FindRemembered(instance_, search_); }
    static void SetInstance(T* instance) noexcept { instance_ = instance; }
    // The shared instance without searching the scenes (tear-down paths).
    [[nodiscard]] static T* CachedInstance() noexcept { return instance_.get(); }

    [[nodiscard]] std::string_view className() const noexcept override { return T::kClassName; }

    [[nodiscard]] bool IsCurrent() const noexcept override {
        return !keepOnSceneLoad || !instance_ || instance_.id() == id();
    }

    void OnDestroy() override {
        const bool shared = instance_.id() == id();
        if (shared)
            instance_ = nullptr;
        DestroyManager(shared);
    }

  protected:
    void PreInitialize() override {
        T* first = gameObject().template GetComponent<T>();
        if (keepOnSceneLoad) {
            if (instance_ && instance_.get() != first) {
                world().DestroyImmediate(gameObject());
                return;
            }
            if (!instance_)
                instance_ = first;
            world().DontDestroyOnLoad(gameObject());
        } else {
            instance_ = first;
        }
    }

  private:
    static inline Ref<T> instance_;
    static inline SceneSearch search_;
};

}  // namespace hexisle
