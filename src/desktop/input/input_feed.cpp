// Maps SDL input events onto the event system.
#include "desktop/input/input_feed.hpp"

#include <SDL2/SDL.h>

#include "platform/ui/event_system.hpp"

namespace hexisle {
namespace {

// SDL gives finger positions as fractions of the window.
glm::vec2 FingerPoint(const SDL_TouchFingerEvent& finger, const ScreenMapping& mapping) {
    // Brings fingers into the same window coordinates as mouse events, so ToScreen serves both.
    // With a mapping window of 1280 by 720, a finger at (0.5, 0.25) lands on (640, 180).
    return glm::vec2(finger.x, finger.y) * mapping.window;
}

// Shifts SDL's finger ids past the mouse's pointer 0: finger 0 becomes pointer 1, finger 1 becomes
// pointer 2.
int FingerPointer(const SDL_TouchFingerEvent& finger) {
    return InputFeed::kFirstFingerPointer + static_cast<int>(finger.fingerId);
}

}  // namespace

// Works on key codes, which follow the keyboard layout, not on physical key positions. A key has
// to be listed here before Feed passes it on.
std::optional<Key> KeyFromSdl(int keycode) noexcept {
    switch (keycode) {
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKQUOTE:
            return Key::Backquote;
        case SDLK_h:
            return Key::H;
        case SDLK_F3:
            return Key::F3;
        default:
            return std::nullopt;
    }
}

bool InputFeed::Feed(const SDL_Event& event, const ScreenMapping& mapping, EventSystem& events) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second left press while one is held is dropped, so each pointer-down of the mouse
            // is matched by a single pointer-up.
            if (event.button.button != SDL_BUTTON_LEFT || mouseHeld_)
                return false;
            mouseHeld_ = true;
            // Kept because ReleaseAll has no event to take a position from and lifts the pointer
            // where it was last seen.
            lastMouse_ = mapping.ToScreen({float(event.button.x), float(event.button.y)});
            events.PushPointerDown(kMousePointer, lastMouse_);
            return true;
        case SDL_MOUSEMOTION:
            // Moves count only during a drag; the event system gets no hovering from the mouse.
            if (!mouseHeld_)
                return false;
            lastMouse_ = mapping.ToScreen({float(event.motion.x), float(event.motion.y)});
            events.PushPointerMove(kMousePointer, lastMouse_);
            return true;
        case SDL_MOUSEBUTTONUP:
            // Once ReleaseAll has lifted the pointer, the real button release still arrives later;
            // the cleared flag drops it here, so no second pointer-up is pushed.
            if (event.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
                return false;
            mouseHeld_ = false;
            lastMouse_ = mapping.ToScreen({float(event.button.x), float(event.button.y)});
            events.PushPointerUp(kMousePointer, lastMouse_);
            return true;
        case SDL_FINGERDOWN:
            events.PushPointerDown(FingerPointer(event.tfinger),
                                   mapping.ToScreen(FingerPoint(event.tfinger, mapping)));
            return true;
        case SDL_FINGERMOTION:
            events.PushPointerMove(FingerPointer(event.tfinger),
                                   mapping.ToScreen(FingerPoint(event.tfinger, mapping)));
            return true;
        case SDL_FINGERUP:
            events.PushPointerUp(FingerPointer(event.tfinger),
                                 mapping.ToScreen(FingerPoint(event.tfinger, mapping)));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send further key-downs marked as repeats; only the first press
            // reaches the game.
            if (event.key.repeat != 0)
                return false;
            const std::optional<Key> key = KeyFromSdl(event.key.keysym.sym);
            // Returning false for an unlisted key tells the caller that nothing was pushed.
            if (!key)
                return false;
            if (event.type == SDL_KEYDOWN)
                events.PushKeyDown(*key);
            else
                events.PushKeyUp(*key);
            return true;
        }
        default:
            return false;
    }
}

void InputFeed::ReleaseAll(EventSystem& events) {
    if (mouseHeld_) {
        // Cleared so that motion after this is ignored until the next left press.
        mouseHeld_ = false;
        events.PushPointerUp(kMousePointer, lastMouse_);
    }
    // Asks the event system which keys are down, as no key state is kept here; a key that is not
    // held gets no stray key-up.
    for (Key key : kWalkingKeys)
        if (events.IsKeyHeld(key))
            events.PushKeyUp(key);
}

}  // namespace hexisle
