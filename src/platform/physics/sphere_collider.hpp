// SphereCollider: a ball around the collider's centre.
#pragma once

#include "platform/physics/collider.hpp"

namespace hexisle {

// The radius scales with the largest axis of the transform's scale.
class SphereCollider final : public Collider {
  public:
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void SetRadius(float radius);

  protected:
    [[nodiscard]] Shape ShapeFor(const Pose& pose) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace hexisle
