// Tone and noise synthesis with a phase accumulator, so sweeps stay continuous.
#include "platform/audio/tone_generator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "platform/core/random.hpp"

namespace hexisle {
namespace {

// Builds a mono clip sample by sample: settings are checked, lengths become frame counts, then
// each frame takes a wave value at the current phase, scaled by amplitude and a fade envelope. The
// phase is counted in cycles and carried from frame to frame, so a changing frequency bends the
// wave without a jump.
constexpr float kMaxSeconds = 10.f;

bool InRange(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

void Check(bool ok, const std::string& name, const char* what) {
    if (!ok)
        throw std::invalid_argument(std::string("GenerateTone: ") + what + ": " + name);
}

// Expects a phase from 0 up to but not including 1. Triangle rises from -1 at 0 to 1 at 0.5 and
// falls back, passing 0 at 0.25 and 0.75. Noise ignores the phase and draws a new value per call.
float Wave(Waveform waveform, double phase, Random& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.f : -1.f;
        case Waveform::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Noise:
            return noise.Range(-1.f, 1.f);
    }
    return 0.f;
}

}  // namespace

AudioClip GenerateTone(std::string name, const ToneSettings& settings) {
    const int rate = settings.sampleRate;
    Check(rate >= 8000 && rate <= 192000, name, "sample rate out of range");
    // Half the sample rate is the highest frequency the samples can represent; a tone above it
    // would alias to a lower one.
    const float nyquist = static_cast<float>(rate) / 2.f;
    Check(InRange(settings.seconds, 0.f, kMaxSeconds), name, "duration out of range");
    Check(InRange(settings.amplitude, 0.f, 1.f), name, "amplitude out of range");
    Check(InRange(settings.fadeSeconds, 0.f, kMaxSeconds), name, "fade out of range");
    // An end frequency of 0 means no sweep.
    const float endFrequency =
        settings.endFrequencyHz == 0.f ? settings.frequencyHz : settings.endFrequencyHz;
    if (settings.waveform != Waveform::Noise) {
        Check(InRange(settings.frequencyHz, 1.f, nyquist), name, "frequency out of range");
        Check(InRange(endFrequency, 1.f, nyquist), name, "end frequency out of range");
    }

    const auto frames = static_cast<std::size_t>(std::lround(settings.seconds * rate));
    // Capped at half the clip so the fade-in and fade-out do not overlap.
    const auto fadeFrames = std::min<std::size_t>(
        frames / 2, static_cast<std::size_t>(std::lround(settings.fadeSeconds * rate)));
    std::vector<float> samples(frames);
    Random noise(settings.noiseSeed);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        // Runs from 0 on the first frame to 1 on the last; a single frame would otherwise divide
        // by 0.
        const double t =
            frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0.0;
        const double frequency = settings.frequencyHz + (endFrequency - settings.frequencyHz) * t;
        float envelope = 1.f;
        if (fadeFrames > 0) {
            // Distance to the nearer end serves both fades: with 80 fade frames, frame 0 and the
            // last frame are silent and frame 40 is at half level.
            const std::size_t fromEdge = std::min(i, frames - 1 - i);
            envelope = std::min(1.f, static_cast<float>(fromEdge) / static_cast<float>(fadeFrames));
        }
        samples[i] = settings.amplitude * envelope * Wave(settings.waveform, phase, noise);
        phase += frequency / rate;
        // Keeps only the fraction of a cycle, the range Wave needs.
        phase -= std::floor(phase);
    }
    return AudioClip::FromSamples(std::move(name), std::move(samples), rate);
}

}  // namespace hexisle
