// SDL start-up, window and context creation, and their release in reverse order.
#include "desktop/platform_sdl/sdl_window.hpp"

#include <algorithm>
#include <stdexcept>

#include <SDL2/SDL.h>

#include "desktop/platform_sdl/window_manager_probe.hpp"

namespace hexisle {
namespace {

// Starts SDL's video system, opens a window with an OpenGL 3.3 core context on it, and switches
// that window in and out of full screen. Driver hints are set before each start of the video
// system, because SDL reads the driver choice at that moment. SDL counts the starts of a
// subsystem, so the probing functions and the window each give back what they started. The window
// remembers its windowed rectangle and the way it went full screen, and uses both to return.
constexpr const char* kOffscreenDriver = "offscreen";

void ChooseDriver(bool offscreen) {
    if (offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreenDriver);
    // The game draws its own pointer-driven interface; touches must not become mouse clicks
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction: a mouse press must not arrive a second time as a finger event.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Offscreen windows come and go many times in one process (tests, benchmarks). Mesa's driver
// leaves a little behind at each load and cannot be named by leak checkers once unloaded; kept
// loaded with the offscreen video system, it loads once and reports under its own name.
void KeepOffscreenVideoLoaded() {
    // A static initialiser runs once per process. The start it makes is not paired with a quit, so
    // SDL's count stays above zero when a window gives back its own.
    static const bool kept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

bool ProbeVideo(bool offscreen, std::string* why) {
    ChooseDriver(offscreen);
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!ok && why)
        *why = SDL_GetError();
    // Only a start that succeeded is given back; the reason for a failure has been copied by then.
    if (ok)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

std::vector<WindowRect> DisplayBounds() {
    ChooseDriver(false);
    std::vector<WindowRect> displays;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return displays;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds;
        // A display whose bounds cannot be read is left out, so a position in the result need not
        // equal SDL's display index.
        if (SDL_GetDisplayBounds(index, &bounds) == 0)
            displays.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return displays;
}

SdlWindow::SdlWindow(const SdlWindowSettings& settings) : offscreen_(settings.offscreen) {
    ChooseDriver(settings.offscreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Fail("Video system does not start");
    if (settings.offscreen)
        KeepOffscreenVideoLoaded();
    // Sound is optional: a failure here does not stop the window, and audio_ records whether there
    // is an audio start to give back later.
    if (settings.withAudio)
        audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;

    // These attributes have to be set before SDL_CreateWindow, since the window's pixel format is
    // chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, settings.offscreen ? 0 : 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.offscreen ? 0 : 4);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    // Without a position both coordinates get SDL's centring value, which SDL_CreateWindow takes
    // in place of a real coordinate.
    const glm::ivec2 at = settings.position.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
    window_ = SDL_CreateWindow(settings.title.c_str(), at.x, at.y, settings.width, settings.height,
                               flags);
    if (!window_ && !settings.offscreen) {
        // Some drivers offer no multisampled surface; a plain one still plays.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        window_ = SDL_CreateWindow(settings.title.c_str(), at.x, at.y, settings.width,
                                   settings.height, flags);
    }
    if (!window_) {
        // Copied before the clean-up, whose own SDL calls could replace the error text. The
        // clean-up is done by hand because a constructor that throws does not get its destructor
        // run.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (audio_ ? SDL_INIT_AUDIO : 0));
        throw std::runtime_error("Window does not open: " + reason);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (audio_ ? SDL_INIT_AUDIO : 0));
        throw std::runtime_error("OpenGL 3.3 core context cannot be made: " + reason);
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_SetWindowMinimumSize(window_, SdlWindowSettings::kMinimumSize.x,
                             SdlWindowSettings::kMinimumSize.y);
    // Comes last, so the window already has its windowed size and place for SetFullScreen to
    // remember.
    if (settings.fullScreen && !settings.offscreen)
        SetFullScreen(true);
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for, and the video system after both.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (audio_ ? SDL_INIT_AUDIO : 0));
}

glm::ivec2 SdlWindow::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::windowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

WindowRect SdlWindow::windowedRect() const {
    // While full screen the live window covers the display, so the rectangle saved on entering is
    // returned instead.
    if (fullScreen_)
        return windowed_;
    WindowRect rect;
    SDL_GetWindowPosition(window_, &rect.position.x, &rect.position.y);
    SDL_GetWindowSize(window_, &rect.size.x, &rect.size.y);
    return rect;
}

void SdlWindow::SetFullScreen(bool fullScreen) {
    // Also protects the saved rectangle: entering twice would not overwrite it.
    if (fullScreen == fullScreen_)
        return;
    if (fullScreen) {
        // Has to run before the window changes and while fullScreen_ is still false, so that
        // windowedRect reads the live window.
        windowed_ = windowedRect();
        // Without a manager SDL takes the display's size as the window's while the window stays
        // as it was: the frame would be drawn larger than the window.
        managedFullScreen_ = HasWindowManager(window_);
        if (managedFullScreen_) {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_Rect display{0, 0, 0, 0};
            // SDL gives a negative index on failure, which becomes display 0. If the bounds cannot
            // be read either, the early return leaves the window untouched and fullScreen_ false.
            if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) !=
                0)
                return;
            SDL_SetWindowBordered(window_, SDL_FALSE);
            // Display bounds carry an offset: a display to the right of one 1920 wide usually
            // starts at x = 1920, so the window stays on its own display.
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
    } else {
        // Leaves the way it was entered, from the stored flag rather than a new probe, as a window
        // manager may have started or gone in between.
        if (managedFullScreen_)
            SDL_SetWindowFullscreen(window_, 0);
        else
            SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.size.x, windowed_.size.y);
        SDL_SetWindowPosition(window_, windowed_.position.x, windowed_.position.y);
    }
    fullScreen_ = fullScreen;
}

void SdlWindow::SetSwapInterval(int interval) {
    // For 1, adaptive sync (-1) is tried first and plain sync follows if the driver refuses it. A
    // value such as 2 skips the adaptive try and also ends as plain sync.
    if (interval <= 0) {
        SDL_GL_SetSwapInterval(0);
    } else if (interval > 1 || SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace hexisle
