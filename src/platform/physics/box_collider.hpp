// BoxCollider: a box around the collider's centre, turned with its object.
#pragma once

#include "platform/physics/collider.hpp"

namespace hexisle {

class BoxCollider final : public Collider {
  public:
    // Full edge lengths along the object's local axes, before scaling.
    [[nodiscard]] glm::vec3 size() const noexcept { return size_; }
    void SetSize(glm::vec3 size);

  protected:
    [[nodiscard]] Shape ShapeFor(const Pose& pose) const override;

  private:
    glm::vec3 size_{1.f};
};

}  // namespace hexisle
