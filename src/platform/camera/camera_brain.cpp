// The brain's frame: pick the live virtual camera, advance the blend, place the main camera.
#include "platform/camera/camera_brain.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/camera/camera.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

void CameraBrain::SetDefaultBlend(float seconds) {
    // The negated test turns away NaN along with negative and infinite times.
    if (!(seconds >= 0.f && std::isfinite(seconds)))
        throw std::invalid_argument("Camera blend time must be zero or more: " +
                                    std::to_string(seconds));
    blendSeconds_ = seconds;
}

float CameraBrain::blendWeight() const noexcept {
    if (!blend_)
        return 1.f;
    // A blend is created only with a duration above zero, so this division is always defined.
    return SmoothStep01(blend_->elapsed / blend_->duration);
}

VirtualCamera* CameraBrain::FindLiveCamera() const {
    const auto* cameras = world().FindSystem<EnabledSet<VirtualCamera>>();
    if (!cameras)
        return nullptr;
    VirtualCamera* best = nullptr;
    // Members come in activation order, so >= lets the later of equals win.
    for (VirtualCamera* camera : cameras->Members())
        if (!best || camera->priority() >= best->priority())
            best = camera;
    return best;
}

void CameraBrain::AfterLateUpdate() {
    Camera* output = Camera::Main(world());
    VirtualCamera* live = FindLiveCamera();
    // With no live camera, live_ and any running blend stay as they are; the blend picks up again
    // if the same camera returns.
    if (live && live_ != Ref<VirtualCamera>(live)) {
        blend_.reset();
        // Starting from the main camera's present pose keeps a change in mid-blend free of jumps.
        // If nothing has been shown yet, or there is no main camera, the change is a cut.
        if (hasShown_ && blendSeconds_ > 0.f && output)
            blend_ = Blend{{output->transform().position(), output->transform().rotation(),
                            output->fieldOfView()},
                           0.f,
                           blendSeconds_};
        live_ = live;
    }
    if (!live || !output)
        return;

    // Read afresh each frame, so a blend heads for where the live camera is now.
    CameraPose pose = live->State();
    if (blend_) {
        // Time advances before the pose is sampled: with 2 s and a 0.5 s frame, t is 0.25 and the
        // eased weight about 0.156. A time scale of 0 holds the blend still.
        blend_->elapsed += world().clock().deltaTime();
        const float t = blend_->elapsed / blend_->duration;
        pose = CameraPose::Lerp(blend_->from, pose, SmoothStep01(t));
        // SmoothStep01 clamps an overshooting t, so the last blended frame lands on the live pose
        // before the blend is dropped.
        if (t >= 1.f)
            blend_.reset();
    }
    Apply(*output, pose);
    hasShown_ = true;
}

void CameraBrain::Apply(Camera& camera, const CameraPose& pose) {
    camera.transform().SetPosition(pose.position);
    camera.transform().SetRotation(pose.rotation);
    camera.SetFieldOfView(pose.fieldOfView);
}

}  // namespace hexisle
