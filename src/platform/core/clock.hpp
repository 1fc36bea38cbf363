// The game clock: scaled and real frame time, the time scale, a cap on one frame, frame count.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hexisle {

class Clock {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;

    // Inside a fixed step this is the fixed step, as physics code expects.
    [[nodiscard]] float deltaTime() const noexcept {
        return inFixedStep_ ? kFixedDeltaTime * (timeScale_ > 0.f ? 1.f : 0.f) : deltaTime_;
    }
    [[nodiscard]] float unscaledDeltaTime() const noexcept { return unscaledDeltaTime_; }
    [[nodiscard]] float fixedDeltaTime() const noexcept { return kFixedDeltaTime; }
    [[nodiscard]] double time() const noexcept { return time_; }
    [[nodiscard]] double unscaledTime() const noexcept { return unscaledTime_; }
    [[nodiscard]] double fixedTime() const noexcept { return fixedTime_; }
    [[nodiscard]] float timeScale() const noexcept { return timeScale_; }
    [[nodiscard]] float maximumDeltaTime() const noexcept { return maximumDeltaTime_; }
    [[nodiscard]] std::int64_t frameCount() const noexcept { return frameCount_; }
    [[nodiscard]] bool inFixedStep() const noexcept { return inFixedStep_; }

    void SetTimeScale(float scale) noexcept { timeScale_ = std::max(0.f, scale); }
    void SetMaximumDeltaTime(float seconds) noexcept { maximumDeltaTime_ = std::max(0.f, seconds); }

    // Starts a frame of `realSeconds`; returns the scaled time to spend in fixed steps.
    float BeginFrame(float realSeconds) noexcept {
        // A broken frame time (negative, NaN, infinite) would stall or end every real-time wait.
        if (!std::isfinite(realSeconds) || realSeconds < 0.f)
            realSeconds = 0.f;
        ++frameCount_;
        unscaledDeltaTime_ = realSeconds;
        unscaledTime_ += realSeconds;
        deltaTime_ = std::min(realSeconds, maximumDeltaTime_) * timeScale_;
        time_ += deltaTime_;
        return deltaTime_;
    }
    void EnterFixedStep() noexcept { inFixedStep_ = true; }
    void LeaveFixedStep() noexcept {
        inFixedStep_ = false;
        fixedTime_ += kFixedDeltaTime;
    }

  private:
    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float timeScale_ = 1.f;
    float maximumDeltaTime_ = 1.f / 3.f;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace hexisle
