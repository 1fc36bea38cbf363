// One page on one world: the canvas and its WebGL2 context, touch, mouse and keys in, the 3D
// pass and the interface out, the inspector on F1.
#pragma once

#include <memory>
#include <utility>

#include "draw/debug_view/debug_view.hpp"
#include "draw/interface/interface_painter.hpp"
#include "draw/interface/screen_mapping.hpp"
#include "draw/render/scene_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "web/imgui_web_layer.hpp"
#include "web/touch_router.hpp"

namespace hexisle {

class World;

class WebSession {
  public:
    static constexpr int kMousePointer = 0;
    static constexpr const char* kCanvas = "#canvas";

    // Throws std::runtime_error when the page gives no WebGL2 context.
    explicit WebSession(World& world);
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Tells the screen the canvas's size in device pixels and sizes the drawing buffer to the
    // game's resolution.
    void SyncSize();
    // Draws the world as it stands; `seconds` is the frame's real time.
    void Draw(float seconds, float frameMilliseconds);

    [[nodiscard]] bool hidden() const noexcept { return hidden_; }
    // True once after the page was hidden and is shown again.
    [[nodiscard]] bool TakeShownAgain() noexcept { return std::exchange(shownAgain_, false); }
    [[nodiscard]] const SceneRenderer& sceneRenderer() const noexcept { return *scene_; }

    // Browser input, from the HTML5 callbacks (page points, origin top left).
    void FingerDown(long finger, glm::vec2 at);
    void FingerMove(long finger, glm::vec2 at);
    void FingerUp(long finger, glm::vec2 at);
    void MouseDown(glm::vec2 at);
    void MouseMove(glm::vec2 at);
    void MouseUp(glm::vec2 at);
    // True when the key was the game's (or the page's own F1).
    bool KeyEvent(const char* code, bool down, bool repeat);
    void VisibilityChanged(bool hidden);

  private:
    [[nodiscard]] ScreenMapping mapping() const;
    // True when an ad shows: a press was its (it closes it or counts a click).
    bool PressShowingAd(glm::vec2 at);
    void ReleaseAll();

    World& world_;
    int context_ = 0;
    std::unique_ptr<ImGuiWebLayer> imgui_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<InterfacePainter> painter_;
    DebugView debugView_;
    TouchRouter touches_;
    glm::vec2 points_{1.f};
    glm::ivec2 buffer_{0};  // the drawing buffer's pixels
    glm::vec2 lastMouse_{0.f};
    bool mouseHeld_ = false;
    bool debugViewOpen_ = false;
    bool hidden_ = false;
    bool shownAgain_ = false;
};

}  // namespace hexisle
