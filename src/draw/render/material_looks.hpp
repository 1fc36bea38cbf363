// How the renderer shades a renderer's named material; unknown names fall back to the plain look.
#pragma once

#include <string_view>

namespace hexisle {

struct MaterialLook {
    bool lit = true;        // sun and sky light; off: the colour as it is
    float emission = 0.f;   // 0..1 of the colour added on top of the light, for glowing parts
    bool twoSided = false;  // flat pieces seen from both sides
    bool veil = false;      // a soft drifting cloud over what is not open yet
    bool castsShadow = true;
};

inline constexpr std::string_view kUnlitMaterial = "Unlit";
inline constexpr std::string_view kGlowMaterial = "Glow";
inline constexpr std::string_view kTwoSidedMaterial = "TwoSided";
inline constexpr std::string_view kVeilMaterial = "Veil";

[[nodiscard]] constexpr MaterialLook LookOf(std::string_view material) noexcept {
    if (material == kUnlitMaterial)
        return {.lit = false, .castsShadow = false};
    if (material == kGlowMaterial)
        return {.emission = 0.6f};
    if (material == kTwoSidedMaterial)
        return {.twoSided = true};
    if (material == kVeilMaterial)
        return {.veil = true, .castsShadow = false};
    return {};
}

}  // namespace hexisle
