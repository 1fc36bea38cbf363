// Turns SDL's mouse, touch and key events into the event system's pointer and key input.
#pragma once

#include <optional>

#include "draw/interface/screen_mapping.hpp"
#include "platform/ui/key.hpp"

union SDL_Event;

namespace hexisle {

class EventSystem;

// The mouse is pointer 0 (left button only); fingers are pointers 1 and up, by SDL's finger
// order. Only the left button drives the game, like a single touch.
class InputFeed {
  public:
    static constexpr int kMousePointer = 0;
    static constexpr int kFirstFingerPointer = 1;

    // True when the event was input for the game (and was pushed).
    bool Feed(const SDL_Event& event, const ScreenMapping& mapping, EventSystem& events);
    // Releases whatever is held (focus lost, the inspector took the pointer).
    void ReleaseAll(EventSystem& events);

    [[nodiscard]] bool mouseHeld() const noexcept { return mouseHeld_; }

  private:
    bool mouseHeld_ = false;
    glm::vec2 lastMouse_{0.f};
};

// The game's key for an SDL key code; none for keys the game does not listen to.
[[nodiscard]] std::optional<Key> KeyFromSdl(int keycode) noexcept;

}  // namespace hexisle
