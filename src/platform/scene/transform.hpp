// Transform: local position, rotation and scale of a scene object, its parent and ordered children.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/component.hpp"

namespace hexisle {

// The ground is the x-z plane, y points up and forward is +z. Euler angles are degrees,
// applied about z, then x, then y.
class Transform : public Component {
  public:
    [[nodiscard]] glm::vec3 localPosition() const noexcept { return localPosition_; }
    [[nodiscard]] glm::quat localRotation() const noexcept { return localRotation_; }
    [[nodiscard]] glm::vec3 localScale() const noexcept { return localScale_; }
    void SetLocalPosition(glm::vec3 position) noexcept {
        localPosition_ = position;
        MarkMoved();
    }
    void SetLocalRotation(glm::quat rotation) noexcept {
        localRotation_ = glm::normalize(rotation);
        MarkMoved();
    }
    void SetLocalScale(glm::vec3 scale) noexcept {
        localScale_ = scale;
        MarkMoved();
    }
    [[nodiscard]] glm::vec3 localEulerAngles() const noexcept;
    void SetLocalEulerAngles(glm::vec3 degrees) noexcept;

    [[nodiscard]] glm::vec3 position() const noexcept;
    [[nodiscard]] glm::quat rotation() const noexcept;
    [[nodiscard]] glm::vec3 lossyScale() const noexcept;
    void SetPosition(glm::vec3 position) noexcept;
    void SetRotation(glm::quat rotation) noexcept;
    [[nodiscard]] glm::vec3 eulerAngles() const noexcept;
    void SetEulerAngles(glm::vec3 degrees) noexcept;

    [[nodiscard]] glm::vec3 forward() const noexcept { return rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 right() const noexcept { return rotation() * glm::vec3(1, 0, 0); }
    [[nodiscard]] glm::vec3 up() const noexcept { return rotation() * glm::vec3(0, 1, 0); }

    [[nodiscard]] glm::mat4 localToWorldMatrix() const noexcept;
    [[nodiscard]] glm::mat4 worldToLocalMatrix() const noexcept;
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const noexcept;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const noexcept;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 local) const noexcept;
    [[nodiscard]] glm::vec3 InverseTransformDirection(glm::vec3 world) const noexcept;

    void Translate(glm::vec3 worldOffset) noexcept { SetPosition(position() + worldOffset); }
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0}) noexcept;

    // Hierarchy. Changing the parent keeps the world values unless told otherwise.
    [[nodiscard]] Transform* parent() const noexcept { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root() noexcept;
    [[nodiscard]] const std::vector<Transform*>& children() const noexcept { return children_; }
    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform& GetChild(int index) const;
    [[nodiscard]] int siblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    // First or last among its siblings (or its scene's roots): searched first, drawn last.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;
    // Finds a descendant by a "/"-separated path of names, or nullptr.
    [[nodiscard]] Transform* Find(std::string_view path) const;

    [[nodiscard]] static glm::quat FromEuler(glm::vec3 degrees) noexcept;
    [[nodiscard]] static glm::vec3 ToEuler(glm::quat rotation) noexcept;

  private:
    friend class World;

    // World values, derived from the parents' on first use and kept until this transform or one
    // above it changes. A cached transform always has a cached parent, so forgetting stops at
    // the first transform below that has nothing cached.
    // Left unset until first derived: tens of thousands of transforms are made at once, and the
    // flags beside the local values say whether these hold.
    struct WorldValues {
        bool flatAxisOnChain;  // a zero scale here or above: no inverse matrix
        glm::quat rotation;
        glm::vec3 lossyScale;
        glm::mat4 localToWorld;
        glm::mat4 worldToLocal;
    };

    // After any change of the local values or of the parent.
    void MarkMoved() noexcept {
        if (worldCached_)
            ForgetWorldValuesBelow();
    }
    void ForgetWorldValuesBelow() noexcept;
    // The smallest heap block holds three pointers: a parent's first few children cost one
    // block instead of a growing one.
    void AdoptChild(Transform& child) {
        constexpr std::size_t kFirstRoom = 3;
        if (children_.capacity() == 0)
            children_.reserve(kFirstRoom);
        children_.push_back(&child);
    }
    const WorldValues& Cached() const noexcept;
    const glm::mat4& CachedInverse() const noexcept;

    // The hierarchy first: walks over the tree read it and nothing else of a transform.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.f};
    // Whether worldValues_ holds: beside the local position, so a moving object's setters stay
    // in the cache line they write anyway.
    mutable bool worldCached_ = false;
    mutable bool inverseCached_ = false;
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    mutable WorldValues worldValues_;
};

}  // namespace hexisle
