// SphereCollider size and world shape.
#include "platform/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

namespace hexisle {
namespace {

// Places a ball in the world, scaling its radius by the largest scale magnitude so mirroring
// cannot flip the sign: scale (1, -3, 2) turns radius 0.5 into 1.5.
float MaxAbs(glm::vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

void SphereCollider::SetRadius(float radius) {
    RequireSize(radius, "SphereCollider radius");
    radius_ = radius;
    OnShapeChanged();
}

Shape SphereCollider::ShapeFor(const Pose& pose) const {
    return SphereShape{pose.TransformPoint(center()), radius_ * MaxAbs(pose.scale)};
}

}  // namespace hexisle
