// GameObject: a named, tagged node of a scene that owns its transform and components.
#pragma once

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
    void SetActive(bool active);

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
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        return found;
    }
    // This object and its descendants in hierarchy order; inactive ones only when asked.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(includeInactive, [&found](Component& c) {
            if (auto* match = dynamic_cast<T*>(&c))
                found.push_back(match);
            return false;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        CollectInChildren(includeInactive, [&found](Component& c) {
            found = dynamic_cast<T*>(&c);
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

  private:
    friend class World;

    // Visits components depth-first; the visitor returns true to stop.
    template <class Visitor>
    bool CollectInChildren(bool includeInactive, Visitor&& visit) const {
        if (!includeInactive && !activeInHierarchy_)
            return false;
        for (const auto& component : components_)
            if (visit(*component))
                return true;
        for (const Transform* child : transform_->children())
            if (child->gameObject().CollectInChildren(includeInactive, visit))
                return true;
        return false;
    }
    void AttachComponent(std::unique_ptr<Component> component, int executionOrder, bool hasUpdate,
                         bool hasFixedUpdate, bool hasLateUpdate);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Scene* scene_ = nullptr;  // set on roots only
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t storageIndex_ = 0;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes Component classes");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component), ExecutionOrderOf<T>(), detail::OverridesUpdate<T>(),
                    detail::OverridesFixedUpdate<T>(), detail::OverridesLateUpdate<T>());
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
