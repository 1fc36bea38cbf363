// The clock of one tween: delay, duration, loops and ease, and where the tween stands on it.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/tween/ease.hpp"
#include "platform/tween/tween_handle.hpp"

namespace hexisle {

struct TweenTiming {
    float elapsed = 0.f;  // seconds on this tween's clock, the delay included
    float delay = 0.f;
    float duration = 0.f;
    float inverseDuration = 0.f;  // 0 for an instant tween
    std::int32_t loops = 1;       // kEndlessLoops for ever
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool started = false;  // start values taken

    void SetDuration(float seconds) noexcept {
        duration = seconds;
        inverseDuration = seconds > 0.f ? 1.f / seconds : 0.f;
    }
    [[nodiscard]] bool IsEndless() const noexcept { return loops < 0 && duration > 0.f; }
    // Delay plus every loop; only meaningful when the tween is not endless.
    [[nodiscard]] float TotalSeconds() const noexcept {
        return delay + duration * static_cast<float>(loops < 1 ? 1 : loops);
    }
};

enum class TweenPhase : std::uint8_t { Waiting, Running, Finished };

struct TweenPoint {
    float progress = 0.f;  // eased; may leave 0..1 for the back and elastic curves
    TweenPhase phase = TweenPhase::Waiting;
};

namespace detail {

// Where a finished tween rests: a back-and-forth tween with an even loop count is back home.
[[nodiscard]] inline float EndProgress(const TweenTiming& t) noexcept {
    return t.loopType == LoopType::Yoyo && t.loops > 1 && t.loops % 2 == 0 && t.duration > 0.f
               ? 0.f
               : 1.f;
}

[[nodiscard]] inline TweenPoint LocateInLoops(TweenTiming& t, float cycles) noexcept {
    float whole = std::floor(cycles);
    const bool endless = t.IsEndless();
    if (!endless && whole >= static_cast<float>(t.loops < 1 ? 1 : t.loops))
        return {EndProgress(t), TweenPhase::Finished};
    if (endless && whole >= 2.f) {
        // Keeps the clock of an endless tween small; an even step keeps the back-and-forth parity.
        const float drop = whole - std::fmod(whole, 2.f);
        t.elapsed -= drop * t.duration;
        whole -= drop;
        cycles -= drop;
    }
    float within = cycles - whole;
    if (t.loopType == LoopType::Yoyo && std::fmod(whole, 2.f) >= 1.f)
        within = 1.f - within;
    return {EaseAt(t.ease, within), TweenPhase::Running};
}

}  // namespace detail

// Reads the tween's clock. Only an endless tween's clock is changed (wrapped). Forced inline:
// the first loop is the hot path of every tween in every frame.
[[nodiscard, gnu::always_inline]] inline TweenPoint Locate(TweenTiming& t) noexcept {
    const float local = t.elapsed - t.delay;
    if (local < 0.f)
        return {0.f, TweenPhase::Waiting};
    if (t.duration <= 0.f)
        return {1.f, TweenPhase::Finished};
    const float cycles = local * t.inverseDuration;
    if (cycles < 1.f)
        return {EaseAt(t.ease, cycles), TweenPhase::Running};
    return detail::LocateInLoops(t, cycles);
}

}  // namespace hexisle
