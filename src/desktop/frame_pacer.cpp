// FramePacer: the frame rates and the deadline grid.
#include "desktop/frame_pacer.hpp"

#include <algorithm>

namespace hexisle {

// Picks a frame rate from how the window is seen, and steps a stored deadline forward by one
// period for each frame.
int FramePacer::FrameRate(WindowActivity activity, int targetFrameRate) {
    const int wanted = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    switch (activity) {
        case WindowActivity::Focused:
            return wanted;
        case WindowActivity::Unfocused:
            return std::min(wanted, kUnfocusedFrameRate);
        case WindowActivity::Hidden:
            return 0;
    }
    return wanted;
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now,
                                               int framesPerSecond) noexcept {
    // The lower bound of 1 keeps the rate 0 of a hidden window from dividing by zero.
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)));
    next_ += period;
    // At 60 frames per second the period is about 16.7 ms: a deadline 10 ms past is kept, one 20
    // ms past becomes now.
    if (next_ + period < now)
        next_ = now;
    return next_;
}

}  // namespace hexisle
