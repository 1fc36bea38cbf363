// A camera placement the brain can put the main camera on: its own transform, or a target to
// follow.
#pragma once

#include <glm/glm.hpp>

#include "platform/camera/camera_pose.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/transform.hpp"

namespace hexisle {

// The brain shows the live one: highest priority, and among equals the one activated last.
// Follow and look-at read their targets every frame; they never write this object's transform.
class VirtualCamera : public Behaviour {
  public:
    [[nodiscard]] int priority() const noexcept { return priority_; }
    void SetPriority(int priority) noexcept { priority_ = priority; }
    [[nodiscard]] float fieldOfView() const noexcept { return fieldOfView_; }
    // Inside (0, 180) degrees.
    void SetFieldOfView(float degrees);

    // With a follow target the camera stands at the target's position plus the offset (world
    // axes); without one, at its own position.
    [[nodiscard]] Ref<Transform> follow() const noexcept { return follow_; }
    void SetFollow(Ref<Transform> target) noexcept { follow_ = target; }
    [[nodiscard]] glm::vec3 followOffset() const noexcept { return followOffset_; }
    void SetFollowOffset(glm::vec3 offset) noexcept { followOffset_ = offset; }
    // With a look-at target the camera turns towards it (world up); without one it keeps its own
    // rotation.
    [[nodiscard]] Ref<Transform> lookAt() const noexcept { return lookAt_; }
    void SetLookAt(Ref<Transform> target) noexcept { lookAt_ = target; }

    // The pose this camera asks for now; a missing target counts as none.
    [[nodiscard]] CameraPose State() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    int priority_ = 10;
    float fieldOfView_ = 60.f;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    glm::vec3 followOffset_{0.f};
};

}  // namespace hexisle
