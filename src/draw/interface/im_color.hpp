// The engine's linear colours as ImGui's packed screen colours.
#pragma once

#include <algorithm>

#include <imgui.h>

#include "draw/render/screen_encoding.hpp"
#include "platform/core/color.hpp"

namespace hexisle {

// ImGui blends in screen space, so colours are encoded the way the 3D pass encodes its output.
[[nodiscard]] inline ImU32 ToImColor(Color linear, float alphaScale = 1.f) {
    const glm::vec3 encoded = EncodeForScreen(linear);
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(encoded.x, encoded.y, encoded.z, std::clamp(linear.w * alphaScale, 0.f, 1.f)));
}

}  // namespace hexisle
