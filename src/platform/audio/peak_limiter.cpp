// PeakLimiter: a soft-knee gain computer with instant attack and exponential release.
#include "platform/audio/peak_limiter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hexisle {
namespace {

constexpr float kSnap = 1e-4f;  // -0.001 dB

bool Finite(float value) {
    return std::isfinite(value);
}

}  // namespace

PeakLimiter::PeakLimiter(const LimiterSettings& settings, int sampleRate)
    : settings_(settings), releaseStep_(1.f) {
    if (!Finite(settings.ceiling) || settings.ceiling <= 0.f || settings.ceiling > 1.f)
        throw std::invalid_argument("PeakLimiter: the ceiling must lie in (0, 1]");
    if (!Finite(settings.threshold) || settings.threshold <= 0.f ||
        settings.threshold > settings.ceiling)
        throw std::invalid_argument("PeakLimiter: the threshold must lie in (0, ceiling]");
    if (!Finite(settings.releaseSeconds) || settings.releaseSeconds < 0.f)
        throw std::invalid_argument("PeakLimiter: the release must not be negative");
    if (sampleRate <= 0)
        throw std::invalid_argument("PeakLimiter needs a positive sample rate");
    const float releaseFrames = settings.releaseSeconds * static_cast<float>(sampleRate);
    if (releaseFrames > 0.f)
        releaseStep_ = 1.f - std::exp(-1.f / releaseFrames);
}

// The knee maps a peak p above the threshold t onto t + (c - t) tanh((p - t) / (c - t)), which
// meets the straight line with the same slope and never reaches the ceiling c.
float PeakLimiter::TargetGain(float peak) const noexcept {
    const float threshold = settings_.threshold;
    if (peak <= threshold)
        return 1.f;
    const float room = settings_.ceiling - threshold;
    const float allowed =
        room > 0.f ? threshold + room * std::tanh((peak - threshold) / room) : settings_.ceiling;
    return allowed / peak;
}

void PeakLimiter::Process(std::span<float> stereo) noexcept {
    const float ceiling = settings_.ceiling;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        const float target = TargetGain(peak);
        if (target < gain_) {
            gain_ = target;
        } else {
            gain_ += (target - gain_) * releaseStep_;
            // Without the snap the release stops one rounding short of unity for ever.
            if (target - gain_ < kSnap)
                gain_ = target;
        }
        // Rounding may put a product one step past the ceiling; the clamp takes that step back.
        stereo[i] = std::clamp(stereo[i] * gain_, -ceiling, ceiling);
        stereo[i + 1] = std::clamp(stereo[i + 1] * gain_, -ceiling, ceiling);
    }
}

}  // namespace hexisle
