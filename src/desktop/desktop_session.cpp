// The window's event handling and the order of one drawn frame.
#include "desktop/desktop_session.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include <SDL2/SDL.h>

#include "desktop/audio/sdl_audio_backend.hpp"
#include "desktop/desktop_services.hpp"
#include "desktop/window_placement.hpp"
#include "draw/interface/ad_placeholder_view.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/silent_audio_backend.hpp"
#include "platform/core/log.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/event_system.hpp"

namespace hexisle {
namespace {

// Connects the SDL window to the game world: events go in, drawn frames come out. PumpEvents
// offers each event to ImGui, then to window handling, function keys, a showing ad and the debug
// view, and passes what remains to the game's input. Draw layers the scene, the interface, the ad
// and the debug view, and Present saves a requested screenshot before showing the frame. The
// world's Screen holds the surface size, density and swap interval, which SyncScreen and
// SyncDensity keep in step with the window.
constexpr const char* kScreenshotWritten = "Screenshot written: ";
constexpr const char* kScreenshotPrefix = "hexisle-";

}  // namespace

DesktopSession::DesktopSession(World& world, const SessionSettings& settings)
    : world_(world),
      window_({.width = settings.width,
               .height = settings.height,
               .position = settings.position,
               .fullScreen = settings.fullScreen,
               .offscreen = settings.offscreen,
               .withAudio = !settings.offscreen}),
      remembersWindow_(settings.remembersWindow && !settings.offscreen) {
    // The ImGui layer needs the window's GL context, and the painter below borrows its label font,
    // so this order matters.
    imgui_ = std::make_unique<ImGuiLayer>(window_.handle(), window_.glContext());
    scene_ = std::make_unique<SceneRenderer>();
    painter_ = std::make_unique<InterfacePainter>(imgui_->labelFont());
    if (settings.offscreen)
        offscreenTarget_ = std::make_unique<MultisampleTarget>();
    if (!settings.offscreen)
        InstallDesktopServices(world_);
    // If audio is not ready or no device opens, the world keeps the backend it already had.
    if (window_.audioReady()) {
        if (auto device = SdlAudioBackend::Open()) {
            world_.System<AudioSystem>().SetBackend(std::move(device));
            // Tells the destructor that the world holds an SDL backend it must replace.
            audioInstalled_ = true;
        }
    }
    SyncDensity();
    SyncScreen();
    RememberWindow();
}

// The body runs before the members are destroyed, so window_ still exists while the backend is
// swapped.
DesktopSession::~DesktopSession() {
    // The device goes before SDL's audio system does; the world may play on, silently.
    if (audioInstalled_)
        if (auto* audio = world_.FindSystem<AudioSystem>())
            audio->SetBackend(std::make_unique<SilentAudioBackend>(false));
}

// Pairs the game's screen size with the window's size, since mouse events come in window units and
// a high-density drawable can have more pixels than that.
ScreenMapping DesktopSession::mapping() const {
    const Screen& screen = world_.System<Screen>();
    return {screen.size(), glm::vec2(window_.windowSize())};
}

void DesktopSession::SyncScreen() {
    Screen& screen = world_.System<Screen>();
    const glm::ivec2 drawable = window_.drawableSize();
    // A drawable with a zero side is skipped, so the screen keeps its last usable size.
    if (drawable.x > 0 && drawable.y > 0 &&
        (drawable.x != screen.surfaceWidth() || drawable.y != screen.surfaceHeight()))
        screen.SetSurfaceSize(drawable.x, drawable.y);
    // Offscreen runs do not wait for a display refresh. The last interval is remembered so the
    // window is called only on a change.
    const int interval = window_.offscreen() ? 0 : screen.vSyncCount();
    if (interval != swapInterval_) {
        window_.SetSwapInterval(interval);
        swapInterval_ = interval;
    }
}

void DesktopSession::SyncDensity() {
    // The display the window is on; an offscreen window's driver has none and keeps 96 DPI.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_.handle()), 0);
    float dpi = 0.f;
    // If SDL cannot tell the density, the Screen keeps the value it has.
    if (SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0 && dpi > 0.f)
        world_.System<Screen>().SetDpi(dpi);
}

WindowActivity DesktopSession::activity() const noexcept {
    // Hidden wins over focus, so a minimized window counts as hidden even if focused_ is still
    // set.
    if (hidden_)
        return WindowActivity::Hidden;
    return focused_ ? WindowActivity::Focused : WindowActivity::Unfocused;
}

int DesktopSession::refreshRate() const {
    SDL_DisplayMode mode;
    // Zero means unknown, which is also SDL's own value for an unspecified rate.
    if (SDL_GetWindowDisplayMode(window_.handle(), &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void DesktopSession::RememberWindow() {
    if (!remembersWindow_)
        return;
    // The windowed rectangle is stored beside the full-screen flag, so the placement to return to
    // is not lost while full screen.
    WriteStoredWindow(world_.System<SettingsSystem>().store(),
                      {window_.windowedRect(), window_.fullScreen()});
}

// Returns true only when the program should end; other window events update state and return
// false.
bool DesktopSession::HandleWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        return true;
    if (event.type != SDL_WINDOWEVENT)
        return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return true;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            hidden_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            // Releases of keys and buttons go elsewhere once focus is lost, so whatever is held is
            // let go now rather than staying stuck down.
            input_.ReleaseAll(world_.System<EventSystem>());
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            RememberWindow();
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The new display may have another density.
            SyncDensity();
            break;
        default:
            break;
    }
    return false;
}

bool DesktopSession::PumpEvents(int waitMilliseconds) {
    EventSystem& events = world_.System<EventSystem>();
    SDL_Event event;
    // Only the first event may be waited for; the loop then drains the queue without blocking.
    // With a wait of 0 the call returns at once when nothing is pending.
    bool pending = waitMilliseconds > 0 ? SDL_WaitEventTimeout(&event, waitMilliseconds) == 1
                                        : SDL_PollEvent(&event) == 1;
    for (; pending; pending = SDL_PollEvent(&event) == 1) {
        // ImGui sees each event before any filter, so its own key and button state stays right
        // even for events the game does not get.
        imgui_->Feed(event);
        if (HandleWindowEvent(event)) {
            // Events still in the queue are left unread once the world is told to quit.
            world_.Quit();
            return false;
        }
        if (event.type == SDL_WINDOWEVENT)
            continue;
        // Key repeats are excluded, so holding F11 does not flip full screen over and over.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym >= SDLK_F1 &&
            event.key.keysym.sym <= SDLK_F12 && HandleFunctionKey(event.key.keysym.sym))
            continue;
        const bool pointerEvent = event.type == SDL_MOUSEBUTTONDOWN ||
                                  event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONUP;
        // A showing ad covers the game: presses go to it, a drag begun before keeps going.
        if (pointerEvent && !input_.mouseHeld() && TapShowingAd(event))
            continue;
        // A press on the inspector stays there; a drag begun in the game keeps going to it.
        if (debugViewOpen_ && pointerEvent && !input_.mouseHeld() && imgui_->wantsPointer())
            continue;
        if (debugViewOpen_ && (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) &&
            imgui_->wantsKeyboard())
            continue;
        input_.Feed(event, mapping(), events);
    }
    // Runs after the queue is empty, so a burst of resize events sets the surface size once.
    SyncScreen();
    return true;
}

// Returns true when the session used the key, which keeps it from the game.
bool DesktopSession::HandleFunctionKey(int keycode) {
    switch (keycode) {
        case SDLK_F1:
            debugViewOpen_ = !debugViewOpen_;
            return true;
        case SDLK_F11:
            window_.SetFullScreen(!window_.fullScreen());
            // Takes over the new drawable size and stores the new mode straight away instead of
            // waiting for a window event.
            SyncScreen();
            RememberWindow();
            return true;
        case SDLK_F12:
            // Only a request; Present takes the picture once a whole frame is drawn.
            screenshotAsked_ = true;
            return true;
        default:
            // The game's own keys (F3, the readouts) go on as key events.
            return false;
    }
}

// While an ad shows, it swallows each pointer event it is given, moves and releases included, but
// only a left press acts: on the close box it closes the ad, elsewhere it counts as a click.
bool DesktopSession::TapShowingAd(const SDL_Event& event) {
    AdSystem* ads = world_.FindSystem<AdSystem>();
    if (!ads || !ads->sdk().placeholder())
        return false;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const glm::vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        // The layout is computed for the window size, the same units as the event's position, so
        // no mapping is needed.
        if (AdPlaceholderLayout::ForWindow(mapping().window).OnClose(at))
            ads->sdk().ClosePlaceholder();
        else
            ads->sdk().ClickPlaceholder();
    }
    return true;
}

void DesktopSession::Draw(float frameMilliseconds) {
    // Picks up a size change since the last pump, so all layers below are drawn at one size.
    SyncScreen();
    if (offscreenTarget_)
        offscreenTarget_->Bind(window_.drawableSize());
    scene_->Render(world_, window_.drawableSize());
    imgui_->BeginFrame();
    painter_->Paint(world_, mapping(), imgui_->backgroundList());
    // Painted into the same background list after the interface, so the ad lies on top of it.
    if (AdSystem* ads = world_.FindSystem<AdSystem>())
        if (const std::optional<AdPlaceholder> shown = ads->sdk().placeholder())
            PaintAdPlaceholder(*shown, mapping().window, imgui_->labelFont(),
                               imgui_->backgroundList());
    if (overlay_)
        overlay_();
    if (debugViewOpen_)
        debugView_.Draw(world_, frameMilliseconds);
    // The interface and ad only fill ImGui's draw lists until this call, so the multisample target
    // is resolved after it.
    imgui_->EndFrame();
    if (offscreenTarget_)
        offscreenTarget_->Resolve();
}

FramePixels DesktopSession::ReadPixels() const {
    return ReadFramebuffer(window_.drawableSize());
}

void DesktopSession::Present() {
    if (screenshotAsked_) {
        // Cleared before writing, so a failed write is not tried again on each following frame.
        screenshotAsked_ = false;
        const std::filesystem::path file = ScreenshotPath();
        // Read before the swap, because the back buffer's contents are undefined after it.
        if (WritePng(ReadPixels(), file))
            Log::ProgramInfo(kScreenshotWritten + file.string());
    }
    window_.Present();
    ++framesPresented_;
}

std::filesystem::path DesktopSession::ScreenshotPath() const {
    // Next to the saves: the settings file's folder when the store has one.
    std::filesystem::path folder = ".";
    std::error_code error;
    const std::filesystem::path store = world_.System<SettingsSystem>().store().name();
    // The error_code form does not throw, so a store name that is no file leaves the working
    // directory as the folder.
    if (std::filesystem::is_regular_file(store, error))
        folder = store.parent_path();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 15 characters and a terminator, well within 32.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return folder / (std::string(kScreenshotPrefix) + stamp + ".png");
}

}  // namespace hexisle
