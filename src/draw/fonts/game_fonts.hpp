// The game's fonts in Dear ImGui's atlas: the inspector's and the labels', from the font files
// of whichever folder a front-end keeps them in.
#pragma once

#include <filesystem>

struct ImFont;
struct ImGuiIO;

namespace hexisle {

// The labels' font: large in the atlas so that scaled-down text stays crisp.
inline constexpr float kLabelFontPixels = 48.f;
inline constexpr float kToolFontPixels = 15.f;
inline constexpr const char* kLabelFontFile = "DejaVuSans-Bold.ttf";
inline constexpr const char* kToolFontFile = "DejaVuSans.ttf";

// Adds the tool font first (ImGui's default, used by the inspector), then the label font, which
// it returns. A missing file is logged and ImGui's built-in font stands in (none is returned for
// the labels).
[[nodiscard]] ImFont* AddGameFonts(ImGuiIO& io, const std::filesystem::path& folder);

}  // namespace hexisle
