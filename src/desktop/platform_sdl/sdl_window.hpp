// The SDL window with its OpenGL 3.3 core context: on a display, or on SDL's offscreen driver.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;

namespace hexisle {

// Window points; the window as it is when not full screen.
struct WindowRect {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct SdlWindowSettings {
    static constexpr glm::ivec2 kMinimumSize{360, 360};

    std::string title = "Hexisle";
    int width = 1280;
    int height = 720;
    std::optional<glm::ivec2> position = std::nullopt;  // none: centred on the first display
    bool fullScreen = false;
    bool offscreen = false;
    bool withAudio = false;
};

// Features: resizable window of at least kMinimumSize, high-DPI drawable, full-screen toggle
// (desktop mode under a window manager, a borderless window over the display without one),
// vertical sync as asked. Dependencies: SDL2 video (and audio when asked), an EGL or GLX driver.
class SdlWindow {
  public:
    // Throws std::runtime_error with SDL's reason when the video system, the window or the
    // context cannot be made.
    explicit SdlWindow(const SdlWindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SDL_Window* handle() const noexcept { return window_; }
    [[nodiscard]] void* glContext() const noexcept { return context_; }
    [[nodiscard]] bool offscreen() const noexcept { return offscreen_; }
    [[nodiscard]] bool audioReady() const noexcept { return audio_; }

    // Pixels of the GL surface, which differ from window points on high-DPI screens.
    [[nodiscard]] glm::ivec2 drawableSize() const;
    [[nodiscard]] glm::ivec2 windowSize() const;

    [[nodiscard]] bool fullScreen() const noexcept { return fullScreen_; }
    // Sizes change with it: read them again after.
    void SetFullScreen(bool fullScreen);
    // Where the window is, or was before it went full screen.
    [[nodiscard]] WindowRect windowedRect() const;
    // 0: no vertical sync; 1 and up: sync (adaptive when the driver offers it for 1).
    void SetSwapInterval(int interval);
    void Present();

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool audio_ = false;
    bool fullScreen_ = false;
    bool managedFullScreen_ = false;  // asked of the window manager
    WindowRect windowed_;             // kept while full screen
};

// The displays' bounds in window points; empty when the video system does not start.
[[nodiscard]] std::vector<WindowRect> DisplayBounds();

// Tries the video system without opening anything; `why` gets SDL's reason when it fails.
[[nodiscard]] bool ProbeVideo(bool offscreen, std::string* why);

}  // namespace hexisle
