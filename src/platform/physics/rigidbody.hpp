// Rigidbody: a physics body that carries its object at a set velocity, integrated every physics
// step.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.hpp"

namespace hexisle {

// Kinematic: the velocity moves the object and nothing pushes back; solid colliders do not stop
// it (a CharacterController is the thing that slides along walls). Colliders on its object and
// its children move with it and are re-read every step.
class Rigidbody final : public Component {
  public:
    [[nodiscard]] glm::vec3 velocity() const noexcept { return velocity_; }
    void SetVelocity(glm::vec3 velocity) noexcept { velocity_ = velocity; }
    // Off by default: the island's bodies glide.
    [[nodiscard]] bool useGravity() const noexcept { return useGravity_; }
    void SetUseGravity(bool useGravity) noexcept { useGravity_ = useGravity; }

    [[nodiscard]] bool isTracked() const noexcept { return tracked_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    glm::vec3 velocity_{0.f};
    bool useGravity_ = false;
    bool tracked_ = false;
};

}  // namespace hexisle
