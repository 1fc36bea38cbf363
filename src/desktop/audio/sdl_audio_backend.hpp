// The audio system's backend on the desktop: SDL2's default output device, float stereo.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/voice_mixer.hpp"

namespace hexisle {

// Features: one-shots and loops, volume and pitch per voice, pause and seek, a master limiter
// at -3 dBFS. Dependencies: SDL2 audio (initialised by the window). Calls come from the main
// thread; the device thread mixes under SDL's device lock.
class SdlAudioBackend final : public AudioBackend {
  public:
    static constexpr int kPreferredRate = 48000;
    static constexpr int kBufferFrames = 1024;

    // None (with a logged warning) when no device opens; the game then stays silent.
    [[nodiscard]] static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    void StartVoice(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                    double startSeconds) override;
    void UpdateVoice(VoiceId voice, const VoiceOutput& output) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SeekVoice(VoiceId voice, double seconds) override;
    void StopVoice(VoiceId voice) override;

  private:
    // Only Open makes backends, so every one owns an open device.
    struct OpenKey {
        explicit OpenKey() = default;
    };

  public:
    explicit SdlAudioBackend(OpenKey);

  private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    class Lock;

    std::uint32_t device_ = 0;
    VoiceMixer mixer_{kPreferredRate, kMasterBusLimiter};
};

}  // namespace hexisle
