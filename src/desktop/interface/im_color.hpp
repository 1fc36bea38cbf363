// The engine's linear colours as ImGui's packed screen colours.
#pragma once

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/core/color.hpp"

namespace hexisle {

// ImGui blends in screen space, so colours are encoded the way the 3D pass encodes its output.
[[nodiscard]] inline ImU32 ToImColor(Color linear, float alphaScale = 1.f) {
    auto encode = [](float c) { return std::pow(std::clamp(c, 0.f, 1.f), 1.f / 2.2f); };
    return ImGui::ColorConvertFloat4ToU32(ImVec4(encode(linear.x), encode(linear.y),
                                                 encode(linear.z),
                                                 std::clamp(linear.w * alphaScale, 0.f, 1.f)));
}

}  // namespace hexisle
