// The SDL window with its OpenGL 3.3 core context: on a display, or on SDL's offscreen driver.
#pragma once

#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace hexisle {

struct SdlWindowSettings {
    std::string title = "Hexisle";
    int width = 1280;
    int height = 720;
    bool offscreen = false;
    bool withAudio = false;
};

// Features: resizable window, high-DPI drawable, full-screen toggle (desktop mode), vertical
// sync as asked. Dependencies: SDL2 video (and audio when asked), an EGL or GLX driver.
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

    [[nodiscard]] bool fullScreen() const;
    void SetFullScreen(bool fullScreen);
    // 0: no vertical sync; 1 and up: sync (adaptive when the driver offers it for 1).
    void SetSwapInterval(int interval);
    void Present();

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool audio_ = false;
};

// Tries the video system without opening anything; `why` gets SDL's reason when it fails.
[[nodiscard]] bool ProbeVideo(bool offscreen, std::string* why);

}  // namespace hexisle
