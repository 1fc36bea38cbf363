// One window on one world: input in, the 3D pass and the interface out, the inspector on F1,
// full screen on F11 and screenshots on F12.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/frame_pacer.hpp"
#include "desktop/input/input_feed.hpp"
#include "desktop/interface/imgui_layer.hpp"
#include "desktop/platform_sdl/sdl_window.hpp"
#include "draw/debug_view/debug_view.hpp"
#include "draw/interface/interface_painter.hpp"
#include "draw/render/multisample_target.hpp"
#include "draw/render/scene_renderer.hpp"
#include "draw/render/screenshot.hpp"

union SDL_Event;

namespace hexisle {

class World;

struct SessionSettings {
    int width = 1280;
    int height = 720;
    std::optional<glm::ivec2> position = std::nullopt;  // none: centred
    bool fullScreen = false;
    bool offscreen = false;
    // Keeps the window's size, position and full-screen state in the world's settings store.
    bool remembersWindow = false;
};

class DesktopSession {
  public:
    // Throws std::runtime_error when the window or its context cannot be made. On a display
    // the sound device is opened for the world's audio system, when there is one.
    DesktopSession(World& world, const SessionSettings& settings);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Handles the window's pending events, first waiting up to `waitMilliseconds` for one when
    // none is pending. False once the window was closed: the world has then quit.
    bool PumpEvents(int waitMilliseconds = 0);
    // Draws the world as it stands into the back buffer; `frameMilliseconds` feeds the
    // inspector's readout.
    void Draw(float frameMilliseconds = 0.f);
    // Shows the drawn frame, writing it out first when F12 asked for it.
    void Present();
    [[nodiscard]] FramePixels ReadPixels() const;
    // Drawn in each frame's Dear ImGui pass, after the game's interface; empty for none.
    void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }

    [[nodiscard]] WindowActivity activity() const noexcept;
    // The display's refresh rate, 0 when unknown.
    [[nodiscard]] int refreshRate() const;
    [[nodiscard]] long framesPresented() const noexcept { return framesPresented_; }

    [[nodiscard]] SdlWindow& window() noexcept { return window_; }
    [[nodiscard]] const SceneRenderer& sceneRenderer() const noexcept { return *scene_; }
    [[nodiscard]] const InterfacePainter& painter() const noexcept { return *painter_; }
    [[nodiscard]] ScreenMapping mapping() const;

  private:
    // False for a key the window leaves to the game.
    bool HandleFunctionKey(int keycode);
    // True for the events that end the session.
    bool HandleWindowEvent(const SDL_Event& event);
    void RememberWindow();
    // True when an ad shows: the pointer event was its (a press closes it or counts a click).
    bool TapShowingAd(const SDL_Event& event);
    void SyncScreen();
    // The DPI of the display the window is on, into Screen.
    void SyncDensity();
    [[nodiscard]] std::filesystem::path ScreenshotPath() const;

    World& world_;
    SdlWindow window_;
    std::unique_ptr<ImGuiLayer> imgui_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<InterfacePainter> painter_;
    // Without a window the frame is smoothed here, as the window's own buffer smooths it.
    std::unique_ptr<MultisampleTarget> offscreenTarget_;
    InputFeed input_;
    DebugView debugView_;
    bool debugViewOpen_ = false;
    bool screenshotAsked_ = false;
    bool audioInstalled_ = false;
    bool remembersWindow_ = false;
    bool hidden_ = false;
    bool focused_ = true;  // until told otherwise: some displays send no first focus
    long framesPresented_ = 0;
    int swapInterval_ = -1;
    std::function<void()> overlay_;
};

}  // namespace hexisle
