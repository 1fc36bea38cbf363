// GameObject: a named, tagged node of a scene that owns its transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/transform.hpp"

namespace hexisle {

class Scene;
class World;

class GameObject : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
    [[nodiscard]] int layer() const noexcept { return layer_; }
    void SetLayer(int layer) noexcept { layer_ = layer; }

    [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    // An unchanged flag returns here, reading nothing beyond it.
    void SetActive(bool active) {
        if (activeSelf_ != active)
            SwitchActive(active);
    }

    [[nodiscard]] Transform& transform() const noexcept { return *transform_; }
    [[nodiscard]] World& world() const noexcept { return *world_; }
    // The scene of the object's root; none for prefab samples.
    [[nodiscard]] Scene* scene() const noexcept;
    // Names of the object and its ancestors, root first, joined by "/".
    [[nodiscard]] std::string ScenePath() const;
    [[nodiscard]] std::string DescribeForLog() const override { return ScenePath(); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (T* match = ComponentAs<T>(i))
                return match;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (T* match = ComponentAs<T>(i))
                found.push_back(match);
        return found;
    }
    // This object and its descendants in hierarchy order; inactive ones only when asked.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(includeInactive, [&found](const GameObject& object, std::size_t i) {
            if (T* match = object.ComponentAs<T>(i))
                found.push_back(match);
            return false;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        CollectInChildren(includeInactive, [&found](const GameObject& object, std::size_t i) {
            found = object.ComponentAs<T>(i);
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* match = t->gameObject().GetComponent<T>())
                return match;
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept {
        return components_;
    }
    // Whether a component here overrides OnTriggerEnter/Exit (OnCollisionEnter/Exit): physics
    // reports pass objects without one by, from the object's first cache line.
    [[nodiscard]] bool hearsTriggers() const noexcept { return triggerHearers_ > 0; }
    [[nodiscard]] bool hearsCollisions() const noexcept { return collisionHearers_ > 0; }
    // The classes of components(), index for index.
    [[nodiscard]] const std::vector<const ComponentClass*>& componentClasses() const noexcept {
        return classes_;
    }

  private:
    friend class World;
    friend class Component;

    // The i-th component as a T, answered from its class without visiting the component itself:
    // searches over large trees stay in the objects' own memory.
    template <class T>
    [[nodiscard]] T* ComponentAs(std::size_t i) const {
        const ComponentClass& described = *classes_[i];
        if (described.template IsKnownNotA<T>())
            return nullptr;
        return described.template Cast<T>(*components_[i]);
    }
    // Visits (object, component index) depth-first; the visitor returns true to stop.
    template <class Visitor>
    bool CollectInChildren(bool includeInactive, Visitor&& visit) const {
        if (!includeInactive && !activeInHierarchy_)
            return false;
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (visit(*this, i))
                return true;
        const std::vector<Transform*>& children = transform_->children();
        for (const Transform* child : children)
            if (child->gameObject().CollectInChildren(includeInactive, visit))
                return true;
        return false;
    }
    void SwitchActive(bool active);
    void AttachComponent(std::unique_ptr<Component> component, const ComponentClass& described);
    // Takes the component's place in the counts below away, as it is detached.
    void ForgetCounted(const Component& component) noexcept;

    // What walks over the tree, switches and components' world() read comes first, in one
    // cache line: switching a leaf reads nothing of its transform. The object stays within
    // 184 bytes, one allocation size class.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    // A routine was started on the transform: switching off has to stop it. Otherwise the
    // transform, first of the components, hears nothing and is passed by.
    bool transformHeard_ = false;
    // The parent's activeInHierarchy (for a root: whether its scene is not the samples'), kept
    // by every change of either.
    bool parentActive_ = true;
    bool hasChildren_ = false;  // the transform's children are not empty
    std::uint16_t triggerHearers_ = 0;
    int layer_ = 0;
    std::uint16_t collisionHearers_ = 0;
    Transform* transform_ = nullptr;
    World* world_;
    // Components that switching this object on or off has to visit: all but the quiet ones
    // (Component::quiet_). At zero a switch reads none of them.
    std::uint32_t loudComponents_ = 0;
    std::uint32_t storageIndex_ = 0;              // in the world's object list
    std::vector<const ComponentClass*> classes_;  // of components_, index for index
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr;  // set on roots only
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes Component classes");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component), ComponentClass::Of<T>());
    return added;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace hexisle
