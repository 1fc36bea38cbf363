// What a routine can wait for: game-time seconds, real seconds, one frame, or a condition.
#pragma once

#include <functional>
#include <utility>

#include "platform/routines/routine.hpp"
#include "platform/routines/routine_scheduler.hpp"

namespace hexisle::Wait {

struct SecondsAwaiter {
    double seconds;
    bool realTime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        routine.promise().scheduler->SuspendSeconds(routine, seconds, realTime);
    }
    void await_resume() const noexcept {}
};

struct FrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        routine.promise().scheduler->SuspendFrame(routine);
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) {
        routine.promise().scheduler->SuspendUntil(routine, &condition);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which `seconds` of game time have passed; stands still while
// the time scale is 0.
[[nodiscard]] inline SecondsAwaiter Seconds(double seconds) {
    return {seconds, false};
}
// Like Seconds, on real time: the time scale does not touch it.
[[nodiscard]] inline SecondsAwaiter RealSeconds(double seconds) {
    return {seconds, true};
}
// Resumes after the next frame's Update.
[[nodiscard]] inline FrameAwaiter Frame() {
    return {};
}
// Checked once per frame after Update, from the next frame on.
[[nodiscard]] inline UntilAwaiter Until(std::function<bool()> condition) {
    return {std::move(condition)};
}
// Until the condition no longer holds; checked like Until.
[[nodiscard]] inline UntilAwaiter While(std::function<bool()> condition) {
    return {[condition = std::move(condition)] { return !condition(); }};
}

}  // namespace hexisle::Wait
