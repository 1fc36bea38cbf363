// Drives the main camera from the live virtual camera, blending when the live one changes.
#pragma once

#include <optional>

#include "platform/camera/camera_pose.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class Camera;
class VirtualCamera;

// Runs after LateUpdate, so it sees where followed objects ended the frame. The live virtual
// camera is the enabled and active one with the highest priority, the latest activated among
// equals. A change of live camera blends from wherever the main camera stands at that moment
// (mid-blend included) to the new camera, on game time; the very first live camera is a cut.
// With no live virtual camera the brain leaves the main camera alone.
class CameraBrain final : public WorldSystem {
  public:
    static constexpr float kDefaultBlendSeconds = 2.f;

    explicit CameraBrain(World& world) : WorldSystem(world) {}

    [[nodiscard]] float defaultBlendSeconds() const noexcept { return blendSeconds_; }
    // 0 makes every change a cut; applies from the next change on.
    void SetDefaultBlend(float seconds);

    [[nodiscard]] bool IsBlending() const noexcept { return blend_.has_value(); }
    // 0..1 through the running blend (eased); 1 when none runs.
    [[nodiscard]] float blendWeight() const noexcept;
    // The camera the brain last showed or blended to; nullptr before the first one.
    [[nodiscard]] VirtualCamera* activeVirtualCamera() const noexcept { return live_.get(); }
    // The live camera by the selection rule, as it stands now.
    [[nodiscard]] VirtualCamera* FindLiveCamera() const;

    void AfterLateUpdate() override;

  private:
    struct Blend {
        CameraPose from;
        float elapsed = 0.f;
        float duration = 0.f;
    };

    static void Apply(Camera& camera, const CameraPose& pose);

    float blendSeconds_ = kDefaultBlendSeconds;
    Ref<VirtualCamera> live_;
    bool hasShown_ = false;
    std::optional<Blend> blend_;
};

}  // namespace hexisle
