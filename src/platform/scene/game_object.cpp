// GameObject: names, activation and component attachment, forwarded to the world's lifecycle.
#include "platform/scene/game_object.hpp"

#include <stdexcept>

#include "platform/scene/world.hpp"

namespace hexisle {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SwitchActive(bool active) {
    world_->SetActive(*this, active);
}

Scene* GameObject::scene() const noexcept {
    Scene* scene = transform_->root().gameObject().scene_;
    return scene == world_->sampleScene_.get() ? nullptr : scene;
}

std::string GameObject::ScenePath() const {
    std::vector<const GameObject*> chain;
    for (const Transform* t = transform_; t; t = t->parent())
        chain.push_back(&t->gameObject());
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += (*it)->name_;
    }
    return path;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component,
                                 const ComponentClass& described) {
    world_->RefuseIfDestroying(*this, "get a component");
    constexpr std::uint16_t kMostHearers = UINT16_MAX;
    if ((described.hasTriggerHooks && triggerHearers_ == kMostHearers) ||
        (described.hasCollisionHooks && collisionHearers_ == kMostHearers))
        throw std::length_error("An object holds at most 65535 components with contact hooks: " +
                                ScenePath());
    Component& attached = *component;
    attached.gameObject_ = this;
    attached.world_ = world_;
    attached.class_ = &described;
    // The smallest heap block holds three pointers: an object's usual transform and one or two
    // components then cost one block per list instead of two or three growing ones.
    constexpr std::size_t kFirstRoom = 3;
    if (components_.capacity() == 0) {
        components_.reserve(kFirstRoom);
        classes_.reserve(kFirstRoom);
    }
    components_.push_back(std::move(component));
    classes_.push_back(&described);
    // A transform is never woken or started, so it is quiet from the start.
    attached.quiet_ = described.isTransform;
    loudComponents_ += attached.quiet_ ? 0 : 1;
    triggerHearers_ += described.hasTriggerHooks ? 1 : 0;
    collisionHearers_ += described.hasCollisionHooks ? 1 : 0;
    world_->OnComponentAttached(attached);
}

void GameObject::ForgetCounted(const Component& component) noexcept {
    const ComponentClass& described = component.componentClass();
    loudComponents_ -= component.quiet_ ? 0 : 1;
    triggerHearers_ -= described.hasTriggerHooks ? 1 : 0;
    collisionHearers_ -= described.hasCollisionHooks ? 1 : 0;
}

}  // namespace hexisle
