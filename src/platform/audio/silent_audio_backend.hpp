// SilentAudioBackend: plays nothing and keeps a list of what it was asked, for tests and headless
// runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace hexisle {

enum class AudioCallKind { Start, Update, Pause, Resume, Seek, Stop };

struct AudioCall {
    AudioCallKind kind = AudioCallKind::Start;
    VoiceId voice;
    std::string clip;      // the clip's name, on Start only
    VoiceOutput output;    // on Start and Update
    double seconds = 0.0;  // on Start and Seek
};

class SilentAudioBackend : public AudioBackend {
  public:
    // Headless runs last for hours; without recording nothing is kept.
    explicit SilentAudioBackend(bool record = true) : record_(record) {}

    void StartVoice(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                    double startSeconds) override;
    void UpdateVoice(VoiceId voice, const VoiceOutput& output) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SeekVoice(VoiceId voice, double seconds) override;
    void StopVoice(VoiceId voice) override;

    [[nodiscard]] const std::vector<AudioCall>& calls() const noexcept { return calls_; }
    [[nodiscard]] std::size_t Count(AudioCallKind kind) const noexcept;
    void Clear() noexcept { calls_.clear(); }

  private:
    void Record(AudioCall call);

    std::vector<AudioCall> calls_;
    bool record_;
};

}  // namespace hexisle
