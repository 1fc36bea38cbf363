// CapsuleCollider size and world shape.
#include "platform/physics/capsule_collider.hpp"

#include <algorithm>

namespace hexisle {

// Checks and stores the capsule's dimensions and turns them into a world-space segment with a
// radius. Each setter ends in OnShapeChanged(), so a tracked collider is refreshed in the physics
// at once. MakeShape keeps no state of its own, which lets CharacterController build its upright
// capsule through it too.
void CapsuleCollider::SetRadius(float radius) {
    RequireSize(radius, "CapsuleCollider radius");
    radius_ = radius;
    OnShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    RequireSize(height, "CapsuleCollider height");
    height_ = height;
    OnShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
    direction_ = direction;
    OnShapeChanged();
}

CapsuleShape CapsuleCollider::MakeShape(const Pose& pose, glm::vec3 center, float radius,
                                        float height, CapsuleAxis direction) noexcept {
    const int axis = static_cast<int>(direction);
    // A mirrored, negative scale must not give a negative radius or length.
    const glm::vec3 scale = glm::abs(pose.scale);
    // The modulo picks the two axes across the capsule: for Y (1) they are 2 and 0.
    const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float scaledRadius = radius * radial;
    // Half the distance between the cap centres: height 2 and radius 0.5 at unit scale give 1 -
    // 0.5 = 0.5. Without the clamp a short capsule's ends would swap sides instead of meeting in
    // the middle.
    const float halfCore = std::max(0.f, 0.5f * height * scale[axis] - scaledRadius);
    glm::vec3 localAxis(0.f);
    localAxis[axis] = 1.f;
    const glm::vec3 worldAxis = pose.rotation * localAxis;
    const glm::vec3 middle = pose.TransformPoint(center);
    return {middle - worldAxis * halfCore, middle + worldAxis * halfCore, scaledRadius};
}

Shape CapsuleCollider::ShapeFor(const Pose& pose) const {
    return MakeShape(pose, center(), radius_, height_, direction_);
}

}  // namespace hexisle
