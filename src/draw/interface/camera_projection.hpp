// A camera's world-to-screen mapping read once per frame, for projecting thousands of labels
// without the camera's per-call lookups.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

#include "platform/camera/camera.hpp"

namespace hexisle {

class CameraProjection {
  public:
    explicit CameraProjection(const Camera& camera)
        : viewProjection_(camera.projectionMatrix() * camera.worldToCameraMatrix()),
          pixels_(camera.pixelSize()),
          nearPlane_(camera.nearClipPlane()),
          tanHalfFieldOfView_(std::tan(glm::radians(camera.fieldOfView()) * 0.5f)) {}

    // As Camera::WorldToScreenPoint: screen pixels from the bottom left, z the depth along the
    // view; points behind the camera keep their (negative) depth and no position.
    [[nodiscard]] glm::vec3 ToScreen(glm::vec3 world) const noexcept {
        const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.f);
        if (clip.w <= 0.f)
            return {0.f, 0.f, clip.w};
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc * 0.5f + 0.5f) * pixels_, clip.w};
    }
    [[nodiscard]] bool InFront(const glm::vec3& screen) const noexcept {
        return screen.z > nearPlane_;
    }
    // Screen pixels that one world unit spans at this depth.
    [[nodiscard]] float PixelsPerUnitAt(float depth) const noexcept {
        return pixels_.y / (2.f * depth * tanHalfFieldOfView_);
    }
    [[nodiscard]] glm::vec2 pixels() const noexcept { return pixels_; }

  private:
    glm::mat4 viewProjection_;
    glm::vec2 pixels_;
    float nearPlane_;
    float tanHalfFieldOfView_;
};

}  // namespace hexisle
