// AudioBackend: what turns the audio system's voices into sound (the desktop's device, or nothing).
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.hpp"

namespace hexisle {

// Names one playing clip; ids are never reused within a run.
struct VoiceId {
    std::uint64_t value = 0;
    [[nodiscard]] constexpr bool IsNone() const noexcept { return value == 0; }
    friend constexpr bool operator==(VoiceId, VoiceId) noexcept = default;
};

// What a backend needs to mix one voice; the volume already includes mute and the mixer groups.
struct VoiceOutput {
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    friend bool operator==(const VoiceOutput&, const VoiceOutput&) = default;
};

// Called on the main thread only. The AudioSystem keeps the authoritative play positions and
// ends voices itself, so a backend may drift a little and never reports back.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual void StartVoice(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                            double startSeconds) = 0;
    virtual void UpdateVoice(VoiceId voice, const VoiceOutput& output) = 0;
    virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
    virtual void SeekVoice(VoiceId voice, double seconds) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
};

}  // namespace hexisle
