// The desktop mixer: samples reach both channels at their volume, clips end or wrap, pitch and
// rate resample, pauses hold the place, and the sum stays inside -1..1.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/voice_mixer.hpp"

namespace hexisle {
namespace {

// At 8 frames a second one output frame lasts 0.125 s, and a stereo buffer of 2n floats covers n
// frames.
constexpr int kRate = 8;  // tiny rates keep the expected buffers readable

AudioClip Ramp(int frames, int rate = kRate) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i)
        samples.push_back(0.1f * static_cast<float>(i + 1));
    return AudioClip::FromSamples("ramp", samples, rate);
}

// The output interleaves the channels with the left one first, so every second float from 0 is the
// left channel.
std::vector<float> Left(const std::vector<float>& stereo) {
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2)
        left.push_back(stereo[i]);
    return left;
}

// The size check has to be fatal, since the loop indexes both vectors by the length of the first.
void ExpectSamples(const std::vector<float>& got, const std::vector<float>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-5f) << "at " << i;
}

TEST(VoiceMixer, PlaysAMonoClipOnBothChannelsAndDropsItAtItsEnd) {
    VoiceMixer mixer(kRate);
    mixer.Start({1}, Ramp(3), {.volume = 0.5f}, 0.0);
    // Five stereo frames for a clip of three: the last two show the silence after its end.
    std::vector<float> out(10);
    mixer.Mix(out);
    ExpectSamples(out, {0.05f, 0.05f, 0.1f, 0.1f, 0.15f, 0.15f, 0.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixer, LoopsWrapAndStartPositionsCount) {
    VoiceMixer mixer(kRate);
    // The start position is in seconds: 1/8 s is one frame, so playback begins at 0.2 and wraps to
    // 0.1 after 0.3.
    mixer.Start({1}, Ramp(3), {.loop = true}, 1.0 / kRate);
    std::vector<float> out(10);
    mixer.Mix(out);
    ExpectSamples(Left(out), {0.2f, 0.3f, 0.1f, 0.2f, 0.3f});
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(VoiceMixer, PitchAndClipRateResampleLinearly) {
    VoiceMixer pitched(kRate);
    // Half pitch moves half a clip frame per output frame: positions 0, 0.5, 1 and 1.5 give 0.1,
    // 0.15, 0.2 and 0.25.
    pitched.Start({1}, Ramp(4), {.pitch = 0.5f}, 0.0);
    std::vector<float> out(8);
    pitched.Mix(out);
    ExpectSamples(Left(out), {0.1f, 0.15f, 0.2f, 0.25f});

    VoiceMixer faster(kRate);
    // A clip at 16 frames a second moves two of its frames per output frame, so it plays 0.1 and
    // 0.3 and is over.
    faster.Start({1}, Ramp(4, kRate * 2), {}, 0.0);
    // Old contents of 9 show that Mix overwrites the buffer, its silent tail included, instead of
    // adding to it.
    std::fill(out.begin(), out.end(), 9.f);
    faster.Mix(out);
    ExpectSamples(Left(out), {0.1f, 0.3f, 0.f, 0.f});
}

TEST(VoiceMixer, PausedVoicesHoldTheirPlaceAndStoppedOnesGo) {
    VoiceMixer mixer(kRate);
    mixer.Start({1}, Ramp(4), {}, 0.0);
    mixer.Start({2}, Ramp(4), {}, 0.0);
    std::vector<float> out(2);
    mixer.Mix(out);
    mixer.SetPaused({1}, true);
    mixer.Stop({2});
    mixer.Mix(out);
    ExpectSamples(out, {0.f, 0.f});
    // Only the first frame was played before the pause, so the voice goes on with 0.2; a place
    // that moved during the pause would give 0.3.
    mixer.SetPaused({1}, false);
    mixer.Mix(out);
    ExpectSamples(out, {0.2f, 0.2f});
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(VoiceMixer, KeepsTheSumInsideTheRange) {
    VoiceMixer mixer(kRate);
    // Two of these add up to 1.8 and -1.8, which must come out as 1 and -1.
    const AudioClip loud = AudioClip::FromSamples("loud", {0.9f, -0.9f}, kRate);
    mixer.Start({1}, loud, {}, 0.0);
    mixer.Start({2}, loud, {}, 0.0);
    std::vector<float> out(4);
    mixer.Mix(out);
    ExpectSamples(out, {1.f, 1.f, -1.f, -1.f});
}

}  // namespace
}  // namespace hexisle
