// The sea's loop: looped low-passed noise under swells whose cycles fit the loop exactly.
#include "content/sea_ambience.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/audio/clip_synth.hpp"

namespace hexisle {
namespace {

constexpr int kRate = 22050;  // surf has little above 5 kHz
constexpr int kLoopSeconds = 12;
constexpr float kPeak = 0.09f;
constexpr float kWashHz = 380.f;
constexpr float kFoamHz = 2600.f;
constexpr float kFoamLevel = 0.3f;
// The quietest moment of the loop, at its seam, so the seam falls in a lull between waves.
constexpr double kLull = 0.04;

// Two waves of 6 s and 4 s: both end where they began, and together they are silent only at
// the seam, so the pattern does not sound like one wave repeating.
double Swell(double along) {
    const auto wave = [along](double cycles) {
        return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * cycles * along);
    };
    return 0.6 * wave(2.0) + 0.4 * wave(3.0);
}

std::vector<double> Channel(std::size_t frames, std::uint32_t seed) {
    const std::vector<float> wash = LoopingLowPassNoise(frames, kWashHz, kRate, seed);
    const std::vector<float> foam = LoopingLowPassNoise(frames, kFoamHz, kRate, seed + 1);
    std::vector<double> channel(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double swell = Swell(static_cast<double>(i) / static_cast<double>(frames));
        // Foam hisses only near a wave's crest.
        channel[i] =
            wash[i] * (kLull + (1.0 - kLull) * swell) + kFoamLevel * foam[i] * swell * swell;
    }
    return channel;
}

}  // namespace

AudioClip MakeSeaAmbience() {
    const std::size_t frames = static_cast<std::size_t>(kRate) * kLoopSeconds;
    // Unlike noise left and right, so the sea sounds wide rather than from the middle.
    const std::vector<double> left = Channel(frames, 21);
    const std::vector<double> right = Channel(frames, 31);
    double loudest = 0.0;
    for (std::size_t i = 0; i < frames; ++i)
        loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
    const double scale = kPeak / loudest;
    std::vector<float> stereo(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        stereo[i * 2] = static_cast<float>(left[i] * scale);
        stereo[i * 2 + 1] = static_cast<float>(right[i] * scale);
    }
    return AudioClip::FromSamples("sea", std::move(stereo), kRate, 2);
}

}  // namespace hexisle
