// Virtual camera poses and their sign-up with the world's set of live virtual cameras.
#include "platform/camera/virtual_camera.hpp"

#include <stdexcept>
#include <string>

#include "platform/camera/camera_brain.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

void VirtualCamera::SetFieldOfView(float degrees) {
    if (!(degrees > 0.f && degrees < 180.f))
        throw std::invalid_argument("Virtual camera field of view must lie inside (0, 180): " +
                                    std::to_string(degrees) + " on " + gameObject().ScenePath());
    fieldOfView_ = degrees;
}

CameraPose VirtualCamera::State() const {
    CameraPose pose{transform().position(), transform().rotation(), fieldOfView_};
    if (const Transform* target = follow_.get())
        pose.position = target->position() + followOffset_;
    if (const Transform* target = lookAt_.get()) {
        const glm::vec3 toTarget = target->position() - pose.position;
        const float length = glm::length(toTarget);
        // Standing on the target leaves no direction to look along; keep the own rotation.
        if (length > 1e-5f) {
            const glm::vec3 forward = toTarget / length;
            const bool straightUpOrDown = glm::abs(forward.y) > 0.9999f;
            const glm::vec3 up = straightUpOrDown ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            // quatLookAtLH looks along +z, our forward.
            pose.rotation = glm::quatLookAtLH(forward, up);
        }
    }
    return pose;
}

void VirtualCamera::OnEnable() {
    // A virtual camera is pointless without the brain, so the first one brings it.
    world().System<CameraBrain>();
    world().System<EnabledSet<VirtualCamera>>().Add(*this);
}

void VirtualCamera::OnDisable() {
    if (auto* cameras = world().FindSystem<EnabledSet<VirtualCamera>>())
        cameras->Remove(*this);
}

}  // namespace hexisle
