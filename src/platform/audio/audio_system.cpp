// AudioSystem: voice bookkeeping and the per-frame advance of play positions.
#include "platform/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/audio/silent_audio_backend.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Keeps one record per live voice and tells the backend only what changed. Start creates the
// record and its id, the control methods look it up by id, and Advance moves positions each frame
// and ends finished voices. An id that is no longer in the map is ignored or reads as not alive,
// so callers may hold ids past a voice's end. Each record keeps the output last sent, which
// decides whether an update is needed.
AudioSystem::AudioSystem(World& world)
    : WorldSystem(world), backend_(std::make_unique<SilentAudioBackend>(false)) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend)
        throw std::invalid_argument("AudioSystem::SetBackend: the backend is null");
    // The null check comes first, so a refused call leaves voices and backend untouched.
    // nextVoice_ is not reset, so ids held from before cannot match a new voice.
    voices_.clear();
    backend_ = std::move(backend);
}

VoiceOutput AudioSystem::OutputOf(const VoiceMix& mix) noexcept {
    // A voice at 0.8 in a group at 0.5 whose parent is at 0.5 goes out at 0.2.
    const float volume = mix.mute ? 0.f : mix.volume * mix.group.effectiveVolume();
    return {volume, mix.pitch, mix.loop};
}

VoiceId AudioSystem::Start(const AudioClip& clip, const VoiceMix& mix, double startSeconds) {
    // The id returned here is 0, which no voice has because numbering starts at 1.
    if (!clip)
        return {};
    const VoiceId id{nextVoice_++};
    const double length = clip.lengthSeconds();
    const double start = std::isfinite(startSeconds) ? std::clamp(startSeconds, 0.0, length) : 0.0;
    Voice& voice = voices_[id.value];
    voice.clip = clip;
    // The stored mix holds a handle to the group, not its volume, so Advance can see later changes
    // to the group.
    voice.mix = mix;
    voice.sent = OutputOf(mix);
    voice.position = start;
    backend_->StartVoice(id, clip, voice.sent, start);
    return id;
}

void AudioSystem::SetMix(VoiceId voice, const VoiceMix& mix) {
    auto it = voices_.find(voice.value);
    if (it == voices_.end())
        return;
    // Stored even when the output is equal: while muted, a new volume still sends 0, yet must be
    // there for later mixes.
    it->second.mix = mix;
    const VoiceOutput output = OutputOf(mix);
    if (output != it->second.sent) {
        it->second.sent = output;
        backend_->UpdateVoice(voice, output);
    }
}

void AudioSystem::SetPaused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice.value);
    if (it == voices_.end() || it->second.paused == paused)
        return;
    it->second.paused = paused;
    backend_->SetVoicePaused(voice, paused);
}

void AudioSystem::Seek(VoiceId voice, double seconds) {
    auto it = voices_.find(voice.value);
    if (it == voices_.end() || !std::isfinite(seconds))
        return;
    it->second.position = std::clamp(seconds, 0.0, it->second.clip.lengthSeconds());
    backend_->SeekVoice(voice, it->second.position);
}

void AudioSystem::Stop(VoiceId voice) {
    // The backend hears of a stop just once, however often Stop is called for the same id.
    if (voices_.erase(voice.value) > 0)
        backend_->StopVoice(voice);
}

bool AudioSystem::IsPlaying(VoiceId voice) const noexcept {
    auto it = voices_.find(voice.value);
    return it != voices_.end() && !it->second.paused;
}

bool AudioSystem::IsPaused(VoiceId voice) const noexcept {
    auto it = voices_.find(voice.value);
    return it != voices_.end() && it->second.paused;
}

double AudioSystem::Position(VoiceId voice) const noexcept {
    auto it = voices_.find(voice.value);
    return it == voices_.end() ? 0.0 : it->second.position;
}

void AudioSystem::Advance(double seconds) {
    std::vector<std::uint64_t> ended;
    for (auto& [id, voice] : voices_) {
        // A group's volume may have moved since the voice was last mixed.
        const VoiceOutput output = OutputOf(voice.mix);
        if (output != voice.sent) {
            voice.sent = output;
            backend_->UpdateVoice(VoiceId{id}, output);
        }
        // Tested after the output update, so a paused voice still follows its group's volume.
        if (voice.paused)
            continue;
        const double length = voice.clip.lengthSeconds();
        voice.position += seconds * voice.mix.pitch;
        if (voice.position < length)
            continue;
        // The remainder keeps the overshoot: at 2.1 s in a 2 s clip the loop goes on from 0.1.
        // Setting 0 would fall behind a little on each pass. A clip of length 0 ends even when
        // looping, as fmod by 0 gives NaN.
        if (voice.mix.loop && length > 0.0)
            voice.position = std::fmod(voice.position, length);
        else
            ended.push_back(id);
    }
    // Stop erases from voices_, which would invalidate the iterator if called inside the loop
    // above.
    for (std::uint64_t id : ended)
        Stop(VoiceId{id});
}

void AudioSystem::BeginFrame() {
    Advance(world().clock().unscaledDeltaTime());
}

void AudioSystem::OnQuit() {
    // Ids are copied first because Stop erases from the map being walked.
    std::vector<std::uint64_t> ids;
    for (const auto& entry : voices_)
        ids.push_back(entry.first);
    for (std::uint64_t id : ids)
        Stop(VoiceId{id});
}

}  // namespace hexisle
