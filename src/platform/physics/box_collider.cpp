// BoxCollider size and world shape.
#include "platform/physics/box_collider.hpp"

#include <glm/gtc/quaternion.hpp>

namespace hexisle {

// Stores a box's edge lengths, tells the base class when they change, and turns them into a world
// shape.
void BoxCollider::SetSize(glm::vec3 size) {
    RequireSize(size.x, "BoxCollider size x");
    RequireSize(size.y, "BoxCollider size y");
    RequireSize(size.z, "BoxCollider size z");
    size_ = size;
    OnShapeChanged();
}

Shape BoxCollider::ShapeFor(const Pose& pose) const {
    // An edge of 2 under scale -3 gives a half extent of 3.
    return BoxShape{pose.TransformPoint(center()), glm::mat3_cast(pose.rotation),
                    0.5f * size_ * glm::abs(pose.scale)};
}

}  // namespace hexisle
