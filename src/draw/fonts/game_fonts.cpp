// Loads the font files, warning about the ones that are missing.
#include "draw/fonts/game_fonts.hpp"

#include <string>

#include <imgui.h>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

constexpr const char* kMissingFont = "Font file missing, the built-in font stands in: ";

// The error_code overload keeps exists from throwing, so a path that cannot be queried is treated
// like a missing file.
ImFont* LoadFont(ImGuiIO& io, const std::filesystem::path& path, float pixels) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        Log::ProgramWarning(kMissingFont + path.string());
        return nullptr;
    }
    return io.Fonts->AddFontFromFileTTF(path.c_str(), pixels);
}

}  // namespace

// The first font in the atlas is ImGui's default, so a font must be added here before the label
// font, or the label font would take that role.
ImFont* AddGameFonts(ImGuiIO& io, const std::filesystem::path& folder) {
    if (!LoadFont(io, folder / kToolFontFile, kToolFontPixels))
        io.Fonts->AddFontDefault();
    return LoadFont(io, folder / kLabelFontFile, kLabelFontPixels);
}

}  // namespace hexisle
