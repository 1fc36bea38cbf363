// Dear ImGui on the window: its context, the game's fonts and the SDL2/OpenGL3 backends from the
// library package.
#pragma once

union SDL_Event;
struct SDL_Window;
struct ImDrawList;
struct ImFont;

namespace hexisle {

inline constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

// One per window; needs the window's GL context current.
class ImGuiLayer {
  public:
    ImGuiLayer(SDL_Window* window, void* glContext);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // True when ImGui's own windows (the inspector) want this event.
    bool Feed(const SDL_Event& event);
    [[nodiscard]] bool wantsPointer() const;
    [[nodiscard]] bool wantsKeyboard() const;

    void BeginFrame();
    // Behind ImGui's windows, over the 3D pass: where the game's interface goes.
    [[nodiscard]] ImDrawList& backgroundList() const;
    void EndFrame();

    // None when the font file is missing (ImGui's own font stands in).
    [[nodiscard]] ImFont* labelFont() const noexcept { return labelFont_; }

  private:
    ImFont* labelFont_ = nullptr;
};

}  // namespace hexisle
