// HexPrismCollider size and world shape.
#include "platform/physics/hex_prism_collider.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace hexisle {

// Turns a circumradius, a height and an orientation into a world-space hexagonal prism. Sizes are
// checked before they are stored, so a throw leaves the old one, and each setter then has a
// tracked collider refreshed through OnShapeChanged().
void HexPrismCollider::SetCircumradius(float circumradius) {
    RequireSize(circumradius, "HexPrismCollider circumradius");
    circumradius_ = circumradius;
    OnShapeChanged();
}

void HexPrismCollider::SetHeight(float height) {
    RequireSize(height, "HexPrismCollider height");
    height_ = height;
    OnShapeChanged();
}

void HexPrismCollider::SetOrientation(HexOrientation orientation) {
    orientation_ = orientation;
    OnShapeChanged();
}

Shape HexPrismCollider::ShapeFor(const Pose& pose) const {
    glm::quat rotation = pose.rotation;
    // Corners are 60 degrees apart, so half of that puts a flat side where a corner was.
    // Multiplied on the right, the turn is about the object's local y axis, before the pose's
    // rotation.
    if (orientation_ == HexOrientation::FlatTop)
        rotation = rotation * glm::angleAxis(glm::radians(30.f), glm::vec3(0.f, 1.f, 0.f));
    const float radial = std::max(std::abs(pose.scale.x), std::abs(pose.scale.z));
    return HexPrismShape{pose.TransformPoint(center()), glm::mat3_cast(rotation),
                         circumradius_ * radial, 0.5f * height_ * std::abs(pose.scale.y)};
}

}  // namespace hexisle
