// Short generated sounds (tones, sweeps, noise) for effects that need no recorded asset.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.hpp"

namespace hexisle {

enum class Waveform { Sine, Square, Triangle, Noise };

struct ToneSettings {
    Waveform waveform = Waveform::Sine;
    float frequencyHz = 440.f;
    float endFrequencyHz = 0.f;  // a sweep ends here; 0 keeps the start frequency
    float seconds = 0.2f;
    float amplitude = 0.5f;
    // Linear fade in and out, so the clip starts and ends without a click.
    float fadeSeconds = 0.005f;
    int sampleRate = 44100;
    std::uint32_t noiseSeed = 1;  // same seed, same noise
};

// A mono clip. Throws std::invalid_argument (naming the clip) on a duration outside 0..10 s,
// a frequency outside 1 Hz..half the rate, an amplitude outside 0..1 or a bad rate.
[[nodiscard]] AudioClip GenerateTone(std::string name, const ToneSettings& settings);

}  // namespace hexisle
