// DynamicResolution: the checks against the frame time and the resolution they set.
#include "interface/tools/dynamic_resolution.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Shortest decimal that reads back as the same float: "0.95", "1", "0.6999999".
std::string GeneralDecimal(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

}  // namespace

void DynamicResolution::Start() {
    Screen& screen = world().System<Screen>();
    screen.SetVSyncCount(0);
    screen.SetTargetFrameRate(kTargetFrameRate);
    MainRes = screen.size();
    DelayTime = Delay;
    MinFPSS = 1.f / static_cast<float>(MinFPS);
    MaxFPSS = 1.f / static_cast<float>(MaxFPS);
}

void DynamicResolution::Update() {
    const Clock& clock = world().clock();
    if (clock.time() > DelayTime) {
        const float frame = clock.deltaTime();
        if (frame > MinFPSS && CurScale > MinScale) {
            CurScale -= ScaleStep;
            Apply();
        } else if (CurScale < 1.f && frame < MaxFPSS) {
            // Steps in floats need not add back up to exactly 1.
            CurScale = std::min(CurScale + ScaleStep, 1.f);
            Apply();
        }
        DelayTime = static_cast<float>(clock.time()) + kCheckSeconds;
    }
    if (Text* label = screenText.get())
        label->SetText(std::string(kScalePrefix) + GeneralDecimal(CurScale) +
                       std::string(kScaleSuffix));
}

void DynamicResolution::Apply() const {
    Screen& screen = world().System<Screen>();
    screen.SetResolution(static_cast<int>(CurScale * MainRes.x),
                         static_cast<int>(CurScale * MainRes.y), screen.fullScreen());
}

}  // namespace hexisle
