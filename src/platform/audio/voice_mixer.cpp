// Linear resampling and summing of voices into the master bus's limiter.
#include "platform/audio/voice_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hexisle {

// Keeps a table of voices keyed by id, each with its own fractional read position, and adds them
// up into one stereo buffer. The control calls only edit that table and ignore an unknown id;
// sound is produced in Mix, which clears the buffer, lets MixVoice add each unpaused voice, erases
// those that report their end, and limits the finished sum.
VoiceMixer::VoiceMixer(int deviceRate, const LimiterSettings& limiter)
    : deviceRate_(deviceRate), limiter_(limiter, deviceRate > 0 ? deviceRate : 1) {
    if (deviceRate <= 0)
        throw std::invalid_argument("VoiceMixer needs a positive device rate");
}

void VoiceMixer::Start(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                       double startSeconds) {
    // A looping clip of zero frames would make the wrap in MixVoice take fmod by zero and index
    // with NaN.
    if (clip.IsNone() || clip.frameCount() == 0)
        return;
    voices_[voice.value] = {clip, output, std::max(0.0, startSeconds) * clip.sampleRate(), false};
}

void VoiceMixer::Update(VoiceId voice, const VoiceOutput& output) {
    if (auto it = voices_.find(voice.value); it != voices_.end())
        it->second.output = output;
}

void VoiceMixer::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice.value); it != voices_.end())
        it->second.paused = paused;
}

void VoiceMixer::Seek(VoiceId voice, double seconds) {
    if (auto it = voices_.find(voice.value); it != voices_.end())
        it->second.frame = std::max(0.0, seconds) * it->second.clip.sampleRate();
}

void VoiceMixer::Stop(VoiceId voice) {
    voices_.erase(voice.value);
}

void VoiceMixer::Mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        // The paused test comes first, so a paused voice skips MixVoice and keeps its position.
        if (it->second.paused || MixVoice(it->second, stereo, deviceRate_))
            ++it;
        else
            it = voices_.erase(it);
    }
    limiter_.Process(stereo);
}

bool VoiceMixer::MixVoice(Voice& voice, std::span<float> stereo, int deviceRate) {
    const std::span<const float> samples = voice.clip.samples();
    const int channels = voice.clip.channels();
    const auto frames = static_cast<double>(voice.clip.frameCount());
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 advances 0.5.
    const double step = voice.clip.sampleRate() / static_cast<double>(deviceRate) *
                        static_cast<double>(voice.output.pitch);
    const float volume = voice.output.volume;
    if (step <= 0.0)
        return true;  // a pitch of 0 holds the position
    auto sampleAt = [&](std::size_t frame, int channel) {
        // A mono clip has channels - 1 == 0, so both ears read channel 0.
        return samples[frame * static_cast<std::size_t>(channels) +
                       static_cast<std::size_t>(std::min(channel, channels - 1))];
    };
    const std::size_t outFrames = stereo.size() / 2;
    for (std::size_t i = 0; i < outFrames; ++i) {
        if (voice.frame >= frames) {
            if (!voice.output.loop)
                return false;
            // Keeps the overshoot, so the loop stays in time: position 100.5 in 100 frames becomes
            // 0.5.
            voice.frame = std::fmod(voice.frame, frames);
        }
        const auto frame = static_cast<std::size_t>(voice.frame);
        // The last frame blends into the first when looping; otherwise it blends with itself.
        const std::size_t next = frame + 1 < frames ? frame + 1 : (voice.output.loop ? 0 : frame);
        const auto blend = static_cast<float>(voice.frame - static_cast<double>(frame));
        for (int channel = 0; channel < 2; ++channel) {
            const float a = sampleAt(frame, channel);
            const float b = sampleAt(next, channel);
            stereo[i * 2 + static_cast<std::size_t>(channel)] += (a + (b - a) * blend) * volume;
        }
        voice.frame += step;
    }
    // A one-shot that ends exactly with the buffer is dropped now, not on the next Mix.
    return voice.output.loop || voice.frame < frames;
}

}  // namespace hexisle
