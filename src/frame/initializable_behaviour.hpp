// InitializableBehaviour: base of the game's managers and a few scene components. One guarded
// initialization in three phases, injection of marked fields before the first, a record of the
// managers it depends on, and destroy actions that run when it goes.
#pragma once

#include <string_view>
#include <vector>

#include "frame/destroy_action.hpp"
#include "frame/isingleton.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Injections;
class MethodMarks;

// Contract:
// - Initializes once: at creation (Awake) by default, or at each enabling when
//   `initializeWhenEnabled` is set, or earlier through ForceInitialize; the guard makes every
//   later attempt a no-op, also after a phase has thrown (the behaviour then stays uninitialized).
// - Before PreInitialize the dependency context fills the fields that DeclareInjections names.
// - On destruction: destroy actions (in the order added), then the withdrawal of bound actions,
//   then unbinding from each manager in injection order.
// A subclass that overrides Awake, OnEnable or OnDestroy calls the base one.
class InitializableBehaviour : public Behaviour {
  public:
    static constexpr std::string_view kClassName = "InitializableBehaviour";

    // Designer-set: false initializes at creation, true when enabled.
    bool initializeWhenEnabled = false;

    // The class's design name for messages; each named class overrides it.
    [[nodiscard]] virtual std::string_view className() const noexcept { return kClassName; }

    // Runs the initialization sequence now, unless it has run or is running.
    void ForceInitialize();
    [[nodiscard]] bool IsInitialized() const noexcept { return initialized_; }
    [[nodiscard]] bool IsInitializing() const noexcept { return isInitializing_; }
    [[nodiscard]] bool IsDestroyed() const noexcept { return isDestroyed_; }

    // Called by injection for each manager field; throws "Already dependent: " on a repeat.
    void AddDependency(ISingleton& dependency);
    // The managers depended on, in injection order (destroyed ones read as none).
    [[nodiscard]] const std::vector<Ref<ISingleton>>& dependencies() const noexcept {
        return dependencies_;
    }

    // The action runs when this behaviour is destroyed, unless `bindObject` (if given) is
    // destroyed first, which withdraws it. Binding one action twice throws.
    void RegisterDestroyAction(const DestroyAction& action,
                               InitializableBehaviour* bindObject = nullptr);
    void UnregisterDestroyAction(const DestroyAction& action);

    // Marked fields: each class names its own (in declaration order), then calls its base's.
    virtual void DeclareInjections(Injections& /*injections*/) {}
    // Method hook marks, in the same pattern (see frame/method_marks.hpp).
    virtual void DeclareMethodMarks(MethodMarks& /*marks*/) {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  protected:
    virtual void PreInitialize() {}
    virtual void Initialize() {}
    virtual void PostInitialize() {}

  private:
    struct Binding {
        DestroyAction action;
        Ref<InitializableBehaviour> bound;
        DestroyAction withdraw;
    };

    void InitializeInternal();
    void InjectSelf();

    bool initialized_ = false;
    bool isInitializing_ = false;
    bool isDestroyed_ = false;
    std::vector<DestroyAction> destroyEvent_;
    std::vector<Binding> bindings_;
    std::vector<Ref<ISingleton>> dependencies_;
};

}  // namespace hexisle
