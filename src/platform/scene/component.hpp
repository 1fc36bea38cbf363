// Component and Behaviour: the pieces of a scene object that the world calls at fixed moments.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/routines/routine.hpp"
#include "platform/scene/component_class.hpp"
#include "platform/scene/object.hpp"

namespace hexisle {

class Collider;
struct Collision;
class GameObject;
class Transform;
class World;

// A class declares `static constexpr int kExecutionOrder = N;` to run before (lower) or after
// its peers; without one it runs at 0. Ties go by creation order.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}

class Component : public Object {
  public:
    ~Component() override;

    [[nodiscard]] GameObject& gameObject() const noexcept { return *gameObject_; }
    [[nodiscard]] Transform& transform() const;
    // One load from the component's own first cache line: abilities ask for it all the time.
    [[nodiscard]] World& world() const noexcept { return *world_; }
    // A component's name and tag are its scene object's.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept;
    [[nodiscard]] std::string DescribeForLog() const override;

    [[nodiscard]] virtual bool enabled() const noexcept { return true; }
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;

    // Shortcuts to the same searches on this component's object.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    // Moments, in the order of the component's life; see World for when each runs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Solid contacts of this object's character controller or body: see PhysicsWorld.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // A routine runs at once up to its first wait, then on the world's schedule; it stops when
    // this component's object is deactivated or destroyed, not when only the component is
    // disabled. Starting one on an inactive (or dying) object logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // False for none, ended and stopped routines.
    [[nodiscard]] bool IsRoutineRunning(RoutineHandle handle) const;

    // Runs `action` after `seconds` of game time, at the earliest in the next frame and never
    // while the time scale is 0; kept while the object is inactive, dropped with the component.
    InvokeHandle Invoke(std::function<void()> action, float seconds);
    InvokeHandle InvokeRepeating(std::function<void()> action, float seconds, float repeatSeconds);
    void CancelInvoke(InvokeHandle handle);
    void CancelInvokes();
    [[nodiscard]] bool IsInvoking() const;

    [[nodiscard]] int executionOrder() const noexcept { return class_->executionOrder; }
    // Set when the component is attached to its object.
    [[nodiscard]] const ComponentClass& componentClass() const noexcept { return *class_; }
    // This component as a T, or nullptr: dynamic_cast, remembered per class.
    template <class T>
    [[nodiscard]] T* As() noexcept {
        if constexpr (std::is_base_of_v<T, Component>) {
            return this;
        } else {
            return class_ ? class_->Cast<T>(*this) : dynamic_cast<T*>(this);
        }
    }
    [[nodiscard]] bool hasAwoken() const noexcept { return awoken_; }
    [[nodiscard]] bool hasStarted() const noexcept { return started_; }

  protected:
    Component() = default;

  private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
    // From then on its object's switches visit it again: a routine has to stop with them.
    void StopBeingQuiet() noexcept;

    friend class Invoker;
    friend class FrameList;
    friend class Behaviour;

    // The flags every pass reads come first, beside the object header with the vtable pointer,
    // so that most components are read in one cache line.
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    bool inCreationBatch_ = false;  // Awake waits for the batch that made it to end
    // Awoken and started, of a class that hears no activity and with no routine ever started
    // on it: its object's switches pass it by (see GameObject::loudComponents_).
    bool quiet_ = false;
    // Behaviour's enabled flag, in the room left before routineHead_: a component, behaviours
    // included, fits one 64-byte line. Creation order is the instance id's.
    bool behaviourEnabled_ = true;
    std::uint32_t routineHead_ = 0;     // first routine of this component in the scheduler's list
    std::uint32_t pendingInvokes_ = 0;  // spares destruction a search of the invoker
    GameObject* gameObject_ = nullptr;
    World* world_ = nullptr;  // the object's, copied in at attachment
    const ComponentClass* class_ = nullptr;
};

// A component that can be switched off on its own.
class Behaviour : public Component {
  public:
    [[nodiscard]] bool enabled() const noexcept override { return behaviourEnabled_; }
    void SetEnabled(bool enabled);
};

namespace detail {
// A class overrides a hook when its member pointer no longer names Component's. Component's hooks
// are public, so a name that cannot be taken here was redeclared private or protected: an override.
template <class T>
constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    return true;
}
template <class T>
constexpr bool OverridesFixedUpdate() {
    if constexpr (requires { &T::FixedUpdate; })
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    return true;
}
template <class T>
constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    return true;
}
template <class T>
constexpr bool OverridesStart() {
    if constexpr (requires { &T::Start; })
        return !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
    return true;
}
template <class T>
constexpr bool OverridesActivationHooks() {
    if constexpr (requires {
                      &T::OnEnable;
                      &T::OnDisable;
                      &T::Start;
                  })
        return !std::is_same_v<decltype(&T::OnEnable), void (Component::*)()> ||
               !std::is_same_v<decltype(&T::OnDisable), void (Component::*)()> ||
               !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
    return true;
}
template <class T>
constexpr bool OverridesTriggerHooks() {
    using Hook = void (Component::*)(Collider&);
    if constexpr (requires {
                      &T::OnTriggerEnter;
                      &T::OnTriggerExit;
                  })
        return !std::is_same_v<decltype(&T::OnTriggerEnter), Hook> ||
               !std::is_same_v<decltype(&T::OnTriggerExit), Hook>;
    return true;
}
template <class T>
constexpr bool OverridesCollisionHooks() {
    using Hook = void (Component::*)(const Collision&);
    if constexpr (requires {
                      &T::OnCollisionEnter;
                      &T::OnCollisionExit;
                  })
        return !std::is_same_v<decltype(&T::OnCollisionEnter), Hook> ||
               !std::is_same_v<decltype(&T::OnCollisionExit), Hook>;
    return true;
}
}  // namespace detail

template <class T>
const ComponentClass& ComponentClass::Of() {
    static_assert(std::is_base_of_v<Component, T>, "ComponentClass describes Component classes");
    static const ComponentClass described = [] {
        ComponentClass c;
        c.executionOrder = ExecutionOrderOf<T>();
        c.isTransform = std::is_base_of_v<Transform, T>;
        c.hasUpdate = detail::OverridesUpdate<T>();
        c.hasFixedUpdate = detail::OverridesFixedUpdate<T>();
        c.hasLateUpdate = detail::OverridesLateUpdate<T>();
        c.hasTriggerHooks = detail::OverridesTriggerHooks<T>();
        c.hasCollisionHooks = detail::OverridesCollisionHooks<T>();
        c.waitsForStart =
            detail::OverridesStart<T>() || c.hasUpdate || c.hasFixedUpdate || c.hasLateUpdate;
        c.hearsActivity = detail::OverridesActivationHooks<T>() || c.waitsForStart;
        return c;
    }();
    return described;
}

}  // namespace hexisle
