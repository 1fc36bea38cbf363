// Collider: a solid or trigger volume of a scene object, tracked by the physics while it is
// enabled and its object is active.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/physics/pose.hpp"
#include "platform/physics/shapes.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

class PhysicsWorld;

// Triggers report OnTriggerEnter/OnTriggerExit to every component of both objects; solid
// colliders block character controllers. Sizes are scaled by the transform.
//
// A collider moves with the physics only when a Rigidbody or a CharacterController on its object
// or an ancestor carries it: those are re-read every physics step. Any other collider is read when
// it is enabled and is then taken to stay put (that is what keeps ten thousand of them free);
// one moved by hand needs SyncTransform(), or a Rigidbody.
//
// Disabling a collider or deactivating its object drops its pairs without exit reports, so
// switching a trigger off and on again gives fresh enters at the next physics step.
class Collider : public Behaviour {
  public:
    static constexpr std::uint32_t kNoProxy = 0xFFFFFFFFu;

    [[nodiscard]] bool isTrigger() const noexcept { return isTrigger_; }
    // Pairs of a registered collider start over: no exits, fresh enters at the next step.
    void SetTrigger(bool isTrigger);
    // Offset of the volume from the object's origin, in the object's local space.
    [[nodiscard]] glm::vec3 center() const noexcept { return center_; }
    void SetCenter(glm::vec3 center);

    // From the transform as it is now, whether or not the physics tracks the collider.
    [[nodiscard]] Shape worldShape() const;
    [[nodiscard]] Aabb bounds() const;
    // Points on the surface are inside.
    [[nodiscard]] bool ContainsPoint(glm::vec3 point) const;
    // The nearest point of the volume; a point inside is its own nearest point.
    [[nodiscard]] glm::vec3 ClosestPoint(glm::vec3 point) const;

    // Re-reads the pose and the carrying body of a collider that was moved or re-parented.
    void SyncTransform();
    [[nodiscard]] bool isTracked() const noexcept { return proxy_ != kNoProxy; }

    // A number the game gives the collider (0: none), by which its contact hooks tell it apart
    // without visiting its object; one owner sets it. The physics keeps a copy beside the pairs,
    // so a hook asks PhysicsWorld::ContactTagOf rather than the cold collider.
    [[nodiscard]] std::uint32_t contactTag() const noexcept { return contactTag_; }
    void SetContactTag(std::uint32_t tag) noexcept;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    Collider() = default;

    [[nodiscard]] virtual Shape ShapeFor(const Pose& pose) const = 0;
    // A body carries the colliders of its object and of its children (CharacterController).
    [[nodiscard]] virtual bool isBody() const noexcept { return false; }
    // Subclasses call this after a change of size.
    void OnShapeChanged();
    // Throws std::invalid_argument naming the collider unless value is finite and >= 0.
    void RequireSize(float value, const char* what) const;

  private:
    friend class PhysicsWorld;
    friend class PhysicsValidator;

    bool isTrigger_ = false;
    glm::vec3 center_{0.f};
    std::uint32_t proxy_ = kNoProxy;
    // The proxy it left in the grid when it was last switched off, until the next step.
    std::uint32_t parkedProxy_ = kNoProxy;
    std::uint32_t contactTag_ = 0;
};

}  // namespace hexisle
