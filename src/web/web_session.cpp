// The page's input handling and the order of one drawn frame.
#include "web/web_session.hpp"

#include <cstring>
#include <stdexcept>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "draw/interface/ad_placeholder_view.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "web/web_audio_backend.hpp"
#include "web/web_keys.hpp"
#include "web/web_services.hpp"

// clang-format off
// Whether the browser draws WebGL in software (no GPU): 1 or 0.
EM_JS(int, hexisle_renders_in_software, (), {
    const gl = document.createElement("canvas").getContext("webgl2");
    if (!gl)
        return 0;
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    const lose = gl.getExtension("WEBGL_lose_context");
    if (lose)
        lose.loseContext();
    const software = ["SwiftShader", "llvmpipe", "softpipe", "Software"];
    return software.some((word) => name.indexOf(word) >= 0) ? 1 : 0;
});
// clang-format on

namespace hexisle {
namespace {

// Each side is at least 1 point, so a canvas that has no layout yet (0 by 0) does not make
// ImGuiWebLayer::BeginFrame divide by zero.
glm::vec2 CssSizeOfCanvas() {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(WebSession::kCanvas, &width, &height);
    return {static_cast<float>(std::max(width, 1.0)), static_cast<float>(std::max(height, 1.0))};
}

}  // namespace

// The order matters: the WebGL context must be current before the ImGui layer sets up its OpenGL
// backend, and the painter needs the label font which that layer has loaded. Without a context the
// constructor throws before building them.
WebSession::WebSession(World& world) : world_(world) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // WebGL 2 corresponds to OpenGL ES 3, which the ImGui backend's "300 es" shaders need.
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Multisampling as on the desktop's window, but not where it is done in software: there it
    // costs about half of each frame.
    attributes.antialias = hexisle_renders_in_software() ? EM_FALSE : EM_TRUE;
    // An opaque canvas keeps the page behind it from showing through.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0 ||
        emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS)
        throw std::runtime_error("this browser gives the page no WebGL2 context");
    SyncSize();
    imgui_ = std::make_unique<ImGuiWebLayer>();
    scene_ = std::make_unique<SceneRenderer>();
    painter_ = std::make_unique<InterfacePainter>(imgui_->labelFont());
    InstallWebServices(world_);
    // Without Web Audio nothing is set, and the audio system keeps the backend it had.
    if (auto output = WebAudioBackend::Open())
        world_.System<AudioSystem>().SetBackend(std::move(output));
}

WebSession::~WebSession() {
    // The ImGui layer goes first, since its shutdown deletes OpenGL objects and needs the context
    // for that.
    imgui_.reset();
    if (context_ > 0)
        emscripten_webgl_destroy_context(context_);
}

// Made anew on each call, because both the game's resolution and the canvas size can change
// between events.
ScreenMapping WebSession::mapping() const {
    return {world_.System<Screen>().size(), points_};
}

void WebSession::SyncSize() {
    points_ = CssSizeOfCanvas();
    const double ratio = emscripten_get_device_pixel_ratio();
    // Adding 0.5 rounds to the nearest pixel: 375 points at a ratio of 1.25 are 468.75, which
    // becomes 469.
    const glm::ivec2 surface(static_cast<int>(points_.x * ratio + 0.5),
                             static_cast<int>(points_.y * ratio + 0.5));
    Screen& screen = world_.System<Screen>();
    if (surface.x != screen.surfaceWidth() || surface.y != screen.surfaceHeight())
        screen.SetSurfaceSize(surface.x, surface.y);
    screen.SetDpi(static_cast<float>(Screen::kDefaultDpi * ratio));
    // The drawing buffer has the game's resolution, which dynamic resolution lowers on slow
    // frames; the page stretches it over the canvas.
    const glm::ivec2 buffer(screen.width(), screen.height());
    // Setting a canvas size clears the canvas, even when the size is the same, so it is done on a
    // change only.
    if (buffer != buffer_) {
        buffer_ = buffer;
        emscripten_set_canvas_element_size(kCanvas, buffer_.x, buffer_.y);
    }
}

// Works from back to front with the sizes of the last SyncSize. The scene is rendered directly,
// while the interface and then the ad go into ImGui's background list, which EndFrame draws over
// the scene. The ad is added after the interface and so covers it. The inspector has to be drawn
// between BeginFrame and EndFrame.
void WebSession::Draw(float seconds, float frameMilliseconds) {
    scene_->Render(world_, buffer_);
    imgui_->BeginFrame(points_, glm::vec2(buffer_), seconds);
    painter_->Paint(world_, mapping(), imgui_->backgroundList());
    if (AdSystem* ads = world_.FindSystem<AdSystem>())
        if (const std::optional<AdPlaceholder> shown = ads->sdk().placeholder())
            PaintAdPlaceholder(*shown, points_, imgui_->labelFont(), imgui_->backgroundList());
    if (debugViewOpen_)
        debugView_.Draw(world_, frameMilliseconds);
    imgui_->EndFrame();
}

// While a placeholder is shown, any press is used up here: on the close button it closes the ad,
// elsewhere it counts as a click on it. False means that no ad is showing and the press may go on
// to the game.
bool WebSession::PressShowingAd(glm::vec2 at) {
    AdSystem* ads = world_.FindSystem<AdSystem>();
    if (!ads || !ads->sdk().placeholder())
        return false;
    if (AdPlaceholderLayout::ForWindow(points_).OnClose(at))
        ads->sdk().ClosePlaceholder();
    else
        ads->sdk().ClickPlaceholder();
    return true;
}

void WebSession::FingerDown(long finger, glm::vec2 at) {
    // A finger taken by the ad is not entered in the router, so its later moves and its end find
    // no pointer and send nothing. While another finger steers, the ad is not asked.
    if (!touches_.steering() && PressShowingAd(at))
        return;
    EventSystem& events = world_.System<EventSystem>();
    const glm::vec2 screen = mapping().ToScreen(at);
    // The router calls this test only when another finger is steering, so a first finger costs no
    // search for a receiver here.
    const std::optional<int> pointer = touches_.Down(finger, [&] {
        const GameObject* receiver = events.FindReceiver(screen);
        return receiver && receiver->GetComponent<Button>() != nullptr;
    });
    if (pointer)
        events.PushPointerDown(*pointer, screen);
}

void WebSession::FingerMove(long finger, glm::vec2 at) {
    if (const std::optional<int> pointer = touches_.Move(finger))
        world_.System<EventSystem>().PushPointerMove(*pointer, mapping().ToScreen(at));
}

void WebSession::FingerUp(long finger, glm::vec2 at) {
    if (const std::optional<int> pointer = touches_.Up(finger))
        world_.System<EventSystem>().PushPointerUp(*pointer, mapping().ToScreen(at));
}

void WebSession::MouseDown(glm::vec2 at) {
    // ImGui hears of the press before any early return, so the inspector gets it even when the
    // game does not.
    imgui_->FeedPointer(at, true);
    if (mouseHeld_ || PressShowingAd(at))
        return;
    // A press on the inspector stays there.
    if (debugViewOpen_ && imgui_->wantsPointer())
        return;
    // Set only for a press that goes to the game. The move and release of one taken by the ad or
    // the inspector stop at this flag, so the game gets no release without a press.
    mouseHeld_ = true;
    lastMouse_ = mapping().ToScreen(at);
    world_.System<EventSystem>().PushPointerDown(kMousePointer, lastMouse_);
}

void WebSession::MouseMove(glm::vec2 at) {
    imgui_->FeedPointer(at, mouseHeld_);
    if (!mouseHeld_)
        return;
    lastMouse_ = mapping().ToScreen(at);
    world_.System<EventSystem>().PushPointerMove(kMousePointer, lastMouse_);
}

void WebSession::MouseUp(glm::vec2 at) {
    imgui_->FeedPointer(at, false);
    if (!mouseHeld_)
        return;
    mouseHeld_ = false;
    lastMouse_ = mapping().ToScreen(at);
    world_.System<EventSystem>().PushPointerUp(kMousePointer, lastMouse_);
}

// The result says whether the page used the key; false leaves it to the browser.
bool WebSession::KeyEvent(const char* code, bool down, bool repeat) {
    if (std::strcmp(code, "F1") == 0) {
        // Holding F1 toggles the inspector once, not on each repeat. The releases and repeats
        // still count as used.
        if (down && !repeat)
            debugViewOpen_ = !debugViewOpen_;
        return true;
    }
    const std::optional<Key> key = KeyFromCode(code);
    if (!key)
        return false;
    // Repeats are kept from the browser but not pushed, so a held key gives the game a single
    // press.
    if (repeat)
        return true;
    EventSystem& events = world_.System<EventSystem>();
    if (down)
        events.PushKeyDown(*key);
    else
        events.PushKeyUp(*key);
    return true;
}

// Ends what is held when the page is hidden, since the real releases may then go elsewhere and
// leave the player walking or dragging.
void WebSession::ReleaseAll() {
    EventSystem& events = world_.System<EventSystem>();
    if (mouseHeld_) {
        mouseHeld_ = false;
        // There is no event to take a position from, so the last one sent to the game serves.
        events.PushPointerUp(kMousePointer, lastMouse_);
    }
    for (Key key : kWalkingKeys)
        if (events.IsKeyHeld(key))
            events.PushKeyUp(key);
}

void WebSession::VisibilityChanged(bool hidden) {
    // Must run before hidden_ is overwritten, as it needs the old state. It is set by a change
    // from hidden to shown and then stays set through later calls; a report of being shown without
    // a hidden one before it does not count.
    shownAgain_ = shownAgain_ || (hidden_ && !hidden);
    hidden_ = hidden;
    if (hidden)
        ReleaseAll();
}

}  // namespace hexisle
