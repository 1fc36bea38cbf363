// CharacterController: an upright capsule that walks on the ground plane and slides along solid
// colliders, never through them.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/collider.hpp"

namespace hexisle {

enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Below = 4 };

[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) noexcept {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) noexcept {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

// It is itself a solid collider (triggers see it) and a body: colliders of its object and its
// children move with it. The capsule stays upright whatever the object's rotation.
//
// Move() goes in steps of at most half the radius, pushing the capsule out of every solid
// collider after each, so no motion, however long, tunnels through a wall: the pushed-out part of
// a step is lost and the rest slides along the surface. Vertically only the ground plane
// (PhysicsWorld::groundHeight) stops it; solid colliders whose top lies at or under the ground
// plane never block. Other moving colliders are seen where the last physics step left them.
class CharacterController final : public Collider {
  public:
    // A Move longer than this many steps is shortened (and logged).
    static constexpr int kMaxSubsteps = 4096;

    CharacterController();

    // Must be positive.
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void SetRadius(float radius);
    // End to end, caps included.
    [[nodiscard]] float height() const noexcept { return height_; }
    void SetHeight(float height);

    CollisionFlags Move(glm::vec3 motion);

    // Whether the last Move ended standing on the ground plane.
    [[nodiscard]] bool isGrounded() const noexcept { return isGrounded_; }
    // The distance the last Move covered per second of that frame.
    [[nodiscard]] glm::vec3 velocity() const noexcept { return velocity_; }
    [[nodiscard]] CollisionFlags collisionFlags() const noexcept { return collisionFlags_; }

  protected:
    [[nodiscard]] Shape ShapeFor(const Pose& pose) const override;
    [[nodiscard]] bool isBody() const noexcept override { return true; }

  private:
    [[nodiscard]] bool PushOut(const CapsuleShape& capsule, glm::vec3& offset) const;

    float radius_ = 0.5f;
    float height_ = 2.f;
    bool isGrounded_ = false;
    glm::vec3 velocity_{0.f};
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    std::vector<Shape> obstacles_;  // reused between moves
};

}  // namespace hexisle
