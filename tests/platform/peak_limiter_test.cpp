// The master bus's limiter: quiet signal passes bit-exact, a pile-up of loud voices stays under
// the ceiling without being flattened onto it, and the gain comes back after the burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "platform/audio/peak_limiter.hpp"

namespace hexisle {
namespace {

constexpr int kRate = 8000;

// Interleaved stereo: a 300 Hz sine of `level`, with a burst of three voices' worth in the
// middle second.
std::vector<float> QuietLoudQuiet(float level) {
    std::vector<float> stereo;
    for (int i = 0; i < kRate * 3; ++i) {
        const bool burst = i >= kRate && i < kRate * 2;
        const float t = static_cast<float>(i) / kRate;
        const float sample =
            (burst ? 3.f : 1.f) * level * std::sin(2.f * std::numbers::pi_v<float> * 300.f * t);
        stereo.push_back(sample);
        stereo.push_back(-sample);
    }
    return stereo;
}

TEST(PeakLimiter, HoldsABurstUnderTheCeilingAndLetsQuietSignalThrough) {
    const std::vector<float> input = QuietLoudQuiet(0.3f);
    std::vector<float> output = input;
    PeakLimiter limiter(kMasterBusLimiter, kRate);
    limiter.Process(output);

    const float ceiling = kMasterBusLimiter.ceiling;
    const auto second = [&](int index) {
        const std::size_t samples = static_cast<std::size_t>(kRate) * 2;
        return std::span<const float>(output).subspan(static_cast<std::size_t>(index) * samples,
                                                      samples);
    };
    EXPECT_TRUE(std::equal(second(0).begin(), second(0).end(), input.begin()))
        << "under the threshold nothing changes";
    float loudest = 0.f;
    for (const float sample : output)
        loudest = std::max(loudest, std::abs(sample));
    EXPECT_LE(loudest, ceiling);
    EXPECT_GT(loudest, kMasterBusLimiter.threshold) << "squeezed, not silenced";
    EXPECT_EQ(std::count(output.begin(), output.end(), ceiling), 0) << "the knee, not a clamp";
    EXPECT_GT(limiter.gain(), 0.99f) << "five release times after the burst";
}

TEST(PeakLimiter, RefusesSettingsThatCannotHold) {
    const std::vector<std::function<void()>> faults = {
        [] { PeakLimiter({.ceiling = 1.5f}, kRate); },
        [] { PeakLimiter({.ceiling = 0.5f, .threshold = 0.7f}, kRate); },
        [] { PeakLimiter({.releaseSeconds = -1.f}, kRate); },
        [] { PeakLimiter({}, 0); },
    };
    for (const auto& fault : faults)
        EXPECT_THROW(fault(), std::invalid_argument);
}

}  // namespace
}  // namespace hexisle
