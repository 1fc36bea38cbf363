// FramePacer: when the next frame of the window may start, from how the window is seen.
#pragma once

#include <chrono>

namespace hexisle {

// Hidden: minimised or hidden, so nothing is drawn and the game's clock stands; the loop only
// waits for window events. Unfocused: visible behind another window, played at a low rate.
enum class WindowActivity { Focused, Unfocused, Hidden };

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kUnfocusedFrameRate = 15;

    // Frames per second for the activity: the game's own target (`targetFrameRate` > 0) or
    // kDefaultFrameRate while focused, at most kUnfocusedFrameRate while not; 0 while hidden.
    [[nodiscard]] static int FrameRate(WindowActivity activity, int targetFrameRate);

    // Counts from the frame starting at `first`.
    void Restart(Clock::time_point first) noexcept { next_ = first; }
    // After a frame that started as paced: when the next one starts at `framesPerSecond`. The
    // deadlines stay on one grid from the first frame on; a frame late by more than a whole
    // period starts the grid again from `now`, so a stall is not made up for with a burst.
    [[nodiscard]] Clock::time_point Next(Clock::time_point now, int framesPerSecond) noexcept;

  private:
    Clock::time_point next_{};
};

}  // namespace hexisle
