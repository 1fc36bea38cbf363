// Soft generated clips: sine partials and low-passed noise, each layer under its own envelope.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace hexisle {

// Rises from silence over the attack, falls exponentially towards the sustain level and fades
// to silence over the release at the layer's end; both edges are raised cosines, so no click.
struct Envelope {
    float attackSeconds = 0.005f;
    float decaySeconds = 0.1f;  // time constant of the fall; 0 holds full level
    float sustain = 0.f;        // 0..1
    float releaseSeconds = 0.02f;
};

// Higher partials fade sooner: a partial's decay is the layer's divided by its ratio, as a
// plucked string or a struck bell does.
struct Partial {
    float ratio = 1.f;
    float level = 1.f;
};

// A pitched layer whose base frequency glides exponentially from hz to endHz.
struct ToneLayer {
    float startSeconds = 0.f;
    float seconds = 0.2f;
    float hz = 440.f;
    float endHz = 0.f;  // 0 keeps hz
    float level = 1.f;
    Envelope envelope{};
    std::vector<Partial> partials{{}};
};

// White noise through a two-pole low-pass: thuds, rustles, surf.
struct NoiseLayer {
    float startSeconds = 0.f;
    float seconds = 0.1f;
    float lowPassHz = 400.f;
    float level = 1.f;
    Envelope envelope{};
    std::uint32_t seed = 1;  // same seed, same noise
};

struct ClipRecipe {
    float seconds = 0.3f;
    // The summed layers are scaled so that the loudest sample is exactly this.
    float peak = 0.3f;
    int sampleRate = 44100;
    std::vector<ToneLayer> tones{};
    std::vector<NoiseLayer> noises{};
};

// A mono clip. Throws std::invalid_argument (naming the clip) for a rate outside
// 8000..192000, a length outside 0..60 s, a peak outside (0, 1], a layer that leaves the clip,
// a partial at or above half the rate, or a negative or non-finite level or time.
[[nodiscard]] AudioClip SynthesiseClip(std::string name, const ClipRecipe& recipe);

// `frames` samples of noise through the same low-pass, filtered round the loop so that the
// last sample runs on into the first: a bed that repeats without a seam. Peak about 1.
[[nodiscard]] std::vector<float> LoopingLowPassNoise(std::size_t frames, float lowPassHz,
                                                     int sampleRate, std::uint32_t seed);

}  // namespace hexisle
