// Mixes the audio system's voices into interleaved stereo at the device's rate.
#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/peak_limiter.hpp"

namespace hexisle {

// Plain data, no device: the SDL backend calls it from its audio thread under its lock, the
// page from its audio callback.
// Clips are resampled linearly; a voice that does not loop drops out at its end. The sum goes
// through a peak limiter, hard at full scale unless the caller gives its own master bus.
class VoiceMixer {
  public:
    explicit VoiceMixer(int deviceRate, const LimiterSettings& limiter = {});

    void Start(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
               double startSeconds);
    void Update(VoiceId voice, const VoiceOutput& output);
    void SetPaused(VoiceId voice, bool paused);
    void Seek(VoiceId voice, double seconds);
    void Stop(VoiceId voice);

    // Overwrites `stereo` (left, right, left, …) with the limited sum of the playing voices,
    // each sample kept inside the limiter's ceiling.
    void Mix(std::span<float> stereo);

    [[nodiscard]] std::size_t voiceCount() const noexcept { return voices_.size(); }
    [[nodiscard]] int deviceRate() const noexcept { return deviceRate_; }

  private:
    struct Voice {
        AudioClip clip;
        VoiceOutput output;
        double frame = 0.0;  // position in the clip's own frames
        bool paused = false;
    };

    // False once the voice has ended.
    static bool MixVoice(Voice& voice, std::span<float> stereo, int deviceRate);

    std::map<std::uint64_t, Voice> voices_;
    int deviceRate_;
    PeakLimiter limiter_;
};

}  // namespace hexisle
