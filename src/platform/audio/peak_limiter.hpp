// PeakLimiter: the master bus's gain rider, keeping a stereo mix under a ceiling without clipping.
#pragma once

#include <span>

namespace hexisle {

struct LimiterSettings {
    // No sample leaves -ceiling..ceiling.
    float ceiling = 1.f;
    // Peaks up to here pass untouched; above it the gain bends smoothly towards the ceiling
    // (a soft knee), so a burst of voices is squeezed rather than cut. At the ceiling it is a
    // hard knee.
    float threshold = 1.f;
    // How long the gain takes to come back (to about 63%) once the peaks drop.
    float releaseSeconds = 0.15f;
};

// -3 dBFS with a knee from -6 dBFS: the headroom the game's mix keeps for the device.
inline constexpr LimiterSettings kMasterBusLimiter{
    .ceiling = 0.7079f, .threshold = 0.5f, .releaseSeconds = 0.2f};

// No look-ahead: the gain drops at once to what the current frame needs and recovers over the
// release, so the ceiling holds on every sample and quiet passages, once it has recovered,
// pass bit-exact.
class PeakLimiter {
  public:
    // Throws std::invalid_argument for a ceiling outside (0, 1], a threshold outside
    // (0, ceiling], a negative release or a rate that is not positive.
    PeakLimiter(const LimiterSettings& settings, int sampleRate);

    // Interleaved stereo, in place.
    void Process(std::span<float> stereo) noexcept;

    [[nodiscard]] float gain() const noexcept { return gain_; }
    [[nodiscard]] const LimiterSettings& settings() const noexcept { return settings_; }

  private:
    [[nodiscard]] float TargetGain(float peak) const noexcept;

    LimiterSettings settings_;
    float releaseStep_;  // share of the way back to the target per frame
    float gain_ = 1.f;
};

}  // namespace hexisle
