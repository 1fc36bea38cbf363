// FPScount: one figure per frame from the frame's real time.
#include "interface/tools/fps_count.hpp"

#include <algorithm>
#include <string>

#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {

void FPScount::Start() {
    world().System<Screen>().SetTargetFrameRate(kTargetFrameRate);
}

void FPScount::Update() {
    const float frame = world().clock().unscaledDeltaTime();
    if (frame <= 0.f)
        return;
    fps = static_cast<std::int32_t>(std::min(1.f / frame, kHighestFps));
    if (Text* label = fpsText.get())
        label->SetText(std::to_string(fps));
}

}  // namespace hexisle
