// DynamicResolution: lowers the rendering resolution while frames are slow and raises it back
// while they are fast, one step per half second of game time.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Text;

// Contract:
// - Each check judges one frame's game time: slower than MinFPS lowers the scale by ScaleStep
//   while it is above MinScale, faster than MaxFPS raises it while it is below 1; the next check
//   comes kCheckSeconds later whatever happened. Checks and frame time stand still with the clock.
// - The scale never rises above 1; lowering may land a hair below MinScale and stops there.
// - The rendering resolution is CurScale × MainRes (cut to whole pixels); the window's full-screen
//   state is left as the platform has it.
// - Each start begins at scale 1, with vertical sync off and 60 frames per second asked for.
class DynamicResolution : public Behaviour {
  public:
    static constexpr float kCheckSeconds = 0.5f;
    static constexpr int kTargetFrameRate = 60;
    static constexpr std::string_view kScalePrefix = " / scale ";
    static constexpr std::string_view kScaleSuffix = " / ";

    // Designer-set unless noted.
    Ref<Text> screenText;
    glm::vec2 MainRes{0.f};  // the screen's size before the first frame
    float CurScale = 1.f;
    float MinScale = 0.7f;
    float ScaleStep = 0.05f;
    std::int32_t MinFPS = 30;
    std::int32_t MaxFPS = 55;
    float MinFPSS = 0.f;    // computed before the first frame
    float MaxFPSS = 0.f;    // computed before the first frame
    float Delay = 0.f;      // before the first check
    float DelayTime = 0.f;  // game time of the next check

    void Start() override;
    void Update() override;

  private:
    void Apply() const;
};

}  // namespace hexisle
