// CapsuleCollider: a cylinder with round caps along one local axis of its object.
#pragma once

#include "platform/physics/collider.hpp"

namespace hexisle {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
  public:
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void SetRadius(float radius);
    // End to end, caps included; a height below twice the radius gives a ball.
    [[nodiscard]] float height() const noexcept { return height_; }
    void SetHeight(float height);
    [[nodiscard]] CapsuleAxis direction() const noexcept { return direction_; }
    void SetDirection(CapsuleAxis direction);

    // The height scales with the scale along the axis, the radius with the larger other one.
    [[nodiscard]] static CapsuleShape MakeShape(const Pose& pose, glm::vec3 center, float radius,
                                                float height, CapsuleAxis direction) noexcept;

  protected:
    [[nodiscard]] Shape ShapeFor(const Pose& pose) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace hexisle
