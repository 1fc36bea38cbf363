// Dear ImGui in the page: its context, the game's fonts (packed with the build) and the OpenGL
// ES 3 backend; the page feeds its input.
#pragma once

#include <glm/glm.hpp>

struct ImDrawList;
struct ImFont;

namespace hexisle {

// Where the build packs the font files.
inline constexpr const char* kWebFontFolder = "/fonts";

// One per page; needs the WebGL2 context current.
class ImGuiWebLayer {
  public:
    ImGuiWebLayer();
    ~ImGuiWebLayer();
    ImGuiWebLayer(const ImGuiWebLayer&) = delete;
    ImGuiWebLayer& operator=(const ImGuiWebLayer&) = delete;

    // The inspector's pointer, in page points.
    void FeedPointer(glm::vec2 at, bool held);
    [[nodiscard]] bool wantsPointer() const;

    // `points` is the canvas in page points, `pixels` its drawing buffer.
    void BeginFrame(glm::vec2 points, glm::vec2 pixels, float seconds);
    [[nodiscard]] ImDrawList& backgroundList() const;
    void EndFrame();

    [[nodiscard]] ImFont* labelFont() const noexcept { return labelFont_; }

  private:
    ImFont* labelFont_ = nullptr;
};

}  // namespace hexisle
