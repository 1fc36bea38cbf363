// The island's generated sounds: soft, never clipped, silent at both ends so nothing clicks,
// footsteps low and quiet, and the sea looping without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/scene_sounds.hpp"

namespace hexisle {
namespace {

constexpr float kNearSilence = 0.005f;  // -46 dBFS

// Takes the largest magnitude over the samples of all channels together. An empty clip gives 0,
// which fails the audible check below.
float Peak(const AudioClip& clip) {
    float peak = 0.f;
    for (const float sample : clip.samples())
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Holds a pointer to member, so the table can name a clip before the sounds have been made.
struct Case {
    const char* name;
    AudioClip SceneSounds::*clip;
    float mostPeak;
};

// The clips are generated on the first call and shared afterwards, so references and pointers into
// them stay valid between tests.
const SceneSounds& Sounds() {
    static const SceneSounds sounds = MakeSceneSounds();
    return sounds;
}

TEST(SceneSounds, EveryClipIsSoftAndStartsAndEndsInSilence) {
    const Case cases[] = {
        {"hex bought", &SceneSounds::hexBought, 0.4f},
        {"building opens", &SceneSounds::buildingOpens, 0.4f},
        {"cash", &SceneSounds::cash, 0.4f},
        {"piece picked", &SceneSounds::piecePicked, 0.2f},
        {"piece put", &SceneSounds::piecePut, 0.2f},
        {"footsteps", &SceneSounds::footsteps, 0.15f},
        {"sea", &SceneSounds::sea, 0.1f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const AudioClip& clip = Sounds().*each.clip;
        ASSERT_TRUE(clip);
        EXPECT_GT(Peak(clip), 0.02f) << "audible";
        EXPECT_LE(Peak(clip), each.mostPeak);
        // Samples are interleaved by channel: the first frame is the first `channels` values and
        // the last frame starts at size - channels. With two channels and 8 samples, those are
        // indices 0, 1 and 6, 7.
        const auto samples = clip.samples();
        const auto channels = static_cast<std::size_t>(clip.channels());
        for (std::size_t c = 0; c < channels; ++c) {
            EXPECT_LE(std::abs(samples[c]), kNearSilence) << "first sample, channel " << c;
            EXPECT_LE(std::abs(samples[samples.size() - channels + c]), kNearSilence)
                << "last sample, channel " << c;
        }
    }
}

// A white-noise step crosses zero thousands of times a second; a thud a few hundred.
TEST(SceneSounds, FootstepsAreLowThudsUnderEveryEffect) {
    const AudioClip& steps = Sounds().footsteps;
    const auto samples = steps.samples();
    int crossings = 0;
    // Counts changes of sign, with zero taken as positive.
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0.f) != (samples[i] < 0.f);
    // Dividing by the length makes the limit independent of how long the clip is. A pure tone
    // crosses twice per cycle, so 1000 crossings a second correspond to 500 Hz.
    EXPECT_LT(crossings / steps.lengthSeconds(), 1000.0);
    for (const AudioClip* effect : {&Sounds().hexBought, &Sounds().buildingOpens, &Sounds().cash})
        EXPECT_LT(Peak(steps), Peak(*effect) * 0.5f) << effect->name();
}

TEST(SceneSounds, TheSeaLoopsWithoutAStepAtItsSeam) {
    const AudioClip& sea = Sounds().sea;
    ASSERT_EQ(sea.channels(), 2);
    EXPECT_GE(sea.lengthSeconds(), 8.0) << "long enough not to be heard repeating";
    const auto samples = sea.samples();
    for (std::size_t c = 0; c < 2; ++c) {
        float largestStep = 0.f;
        // Starting at c + 2 and moving by 2 compares each sample with the previous one of the same
        // channel: 3 with 1, then 5 with 3.
        for (std::size_t i = c + 2; i < samples.size(); i += 2)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 2]));
        // When the clip loops, its first sample follows its last, so this is the step heard at the
        // wrap. It may be at most half the largest step inside the clip.
        const float seam = std::abs(samples[c] - samples[samples.size() - 2 + c]);
        EXPECT_LE(seam, largestStep * 0.5f) << "channel " << c;
    }
}

}  // namespace
}  // namespace hexisle
