// The six planes of a camera's view volume, for dropping instances that cannot show.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace hexisle {

class Frustum {
  public:
    // Everything is inside, for renders without a camera.
    Frustum() = default;
    explicit Frustum(const glm::mat4& viewProjection);

    [[nodiscard]] bool IntersectsSphere(glm::vec3 center, float radius) const noexcept;

  private:
    std::array<glm::vec4, 6> planes_{};  // inside where dot(plane.xyz, p) + plane.w >= 0
    bool everything_ = true;
};

}  // namespace hexisle
