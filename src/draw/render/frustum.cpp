// View-volume planes taken from the rows of the view-projection matrix.
#include "draw/render/frustum.hpp"

namespace hexisle {

Frustum::Frustum(const glm::mat4& viewProjection) : everything_(false) {
    const glm::mat4 t = glm::transpose(viewProjection);  // its rows as columns
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& plane : planes_)
        plane /= glm::length(glm::vec3(plane));
}

bool Frustum::IntersectsSphere(glm::vec3 center, float radius) const noexcept {
    if (everything_)
        return true;
    for (const glm::vec4& plane : planes_)
        if (glm::dot(glm::vec3(plane), center) + plane.w < -radius)
            return false;
    return true;
}

}  // namespace hexisle
