// The audio system's backend in the page: the voice mixer feeding a Web Audio output, which the
// browser lets sound only once the player has touched the page.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/voice_mixer.hpp"

namespace hexisle {

// Features as on the desktop (one-shots and loops, volume and pitch, pause and seek, the master
// limiter). The page's audio callback runs on the main thread, so the mixer needs no lock.
class WebAudioBackend final : public AudioBackend {
  public:
    // None (with a logged warning) when the browser has no Web Audio.
    [[nodiscard]] static std::unique_ptr<WebAudioBackend> Open();

    void StartVoice(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                    double startSeconds) override;
    void UpdateVoice(VoiceId voice, const VoiceOutput& output) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SeekVoice(VoiceId voice, double seconds) override;
    void StopVoice(VoiceId voice) override;

    // Interleaved stereo, for the page's callback.
    void Fill(float* stereo, int frames);

    explicit WebAudioBackend(int rate) : mixer_(rate, kMasterBusLimiter) {}

  private:
    VoiceMixer mixer_;
};

}  // namespace hexisle
