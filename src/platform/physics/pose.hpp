// The world pose of a transform, read in one walk up its parents, for building collision shapes.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/transform.hpp"

namespace hexisle {

struct Pose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};  // lossy under skew, as every engine's

    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const noexcept {
        return position + rotation * (scale * local);
    }
};

// Same values as Transform::position(), rotation() and lossyScale(), for one pass instead of three.
[[nodiscard]] inline Pose ReadPose(const Transform& transform) noexcept {
    Pose pose;
    pose.position = transform.localPosition();
    pose.rotation = transform.localRotation();
    pose.scale = transform.localScale();
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        pose.position = t->localPosition() + t->localRotation() * (t->localScale() * pose.position);
        pose.rotation = t->localRotation() * pose.rotation;
        pose.scale = t->localScale() * pose.scale;
    }
    return pose;
}

}  // namespace hexisle
