// SilentAudioBackend: the record of requests.
#include "platform/audio/silent_audio_backend.hpp"

#include <algorithm>
#include <utility>

namespace hexisle {

// Turns each backend request into one AudioCall and appends it to a list, or drops it when
// recording is off. The overrides fill in the fields their request has and leave the rest empty or
// 0, and Count then tallies the list by kind.
void SilentAudioBackend::Record(AudioCall call) {
    if (record_)
        calls_.push_back(std::move(call));
}

void SilentAudioBackend::StartVoice(VoiceId voice, const AudioClip& clip, const VoiceOutput& output,
                                    double startSeconds) {
    // The name is copied into the record, so it stays readable after the clip is gone.
    Record({AudioCallKind::Start, voice, clip.name(), output, startSeconds});
}

void SilentAudioBackend::UpdateVoice(VoiceId voice, const VoiceOutput& output) {
    Record({AudioCallKind::Update, voice, {}, output, 0.0});
}

void SilentAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    // One request becomes two kinds, so Count can tell pauses from resumes.
    Record({paused ? AudioCallKind::Pause : AudioCallKind::Resume, voice, {}, {}, 0.0});
}

void SilentAudioBackend::SeekVoice(VoiceId voice, double seconds) {
    Record({AudioCallKind::Seek, voice, {}, {}, seconds});
}

void SilentAudioBackend::StopVoice(VoiceId voice) {
    Record({AudioCallKind::Stop, voice, {}, {}, 0.0});
}

std::size_t SilentAudioBackend::Count(AudioCallKind kind) const noexcept {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [kind](const AudioCall& call) { return call.kind == kind; }));
}

}  // namespace hexisle
