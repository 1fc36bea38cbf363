// AudioSource: the main voice, its one-shots, and keeping them in step with the source's settings.
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {
// Turns the source's settings into voices of the AudioSystem and keeps their ids: main_ for the
// clip, oneShots_ for sounds layered over it. The setters for volume, pitch, loop, mute and group
// store a value, then call Remix to push it to those voices. A voice can end inside the system
// without the source being told, so a stored id may be stale and is tested with IsAlive or pruned
// where that matters.
constexpr float kMaxPitch = 3.f;

// NaN and infinities give the fallback. Setters pass the current value for it, so a bad number
// leaves the setting as it was.
float Clamped(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}
}  // namespace

void AudioSource::SetClip(AudioClip clip) {
    if (clip == clip_)
        return;
    if (AudioSystem* audio = world().FindSystem<AudioSystem>())
        audio->Stop(main_);
    main_ = {};
    // The old start position belonged to the previous clip.
    startAt_ = 0.0;
    clip_ = std::move(clip);
}

VoiceMix AudioSource::MainMix() const {
    return {volume_, pitch_, loop_, mute_, group_};
}

// The scale is stored apart from the source's volume so Remix can apply it again: scale 0.5 at
// volume 0.8 gives 0.4, and 0.2 once the volume drops to 0.4. Looping is forced off, or a one-shot
// on a looping source would not end.
VoiceMix AudioSource::OneShotMix(float volumeScale) const {
    return {volume_ * volumeScale, pitch_, false, mute_, group_};
}

void AudioSource::Remix() {
    AudioSystem* audio = world().FindSystem<AudioSystem>();
    if (!audio)
        return;
    audio->SetMix(main_, MainMix());
    for (const OneShot& shot : oneShots_)
        audio->SetMix(shot.voice, OneShotMix(shot.volumeScale));
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamped(volume, 0.f, 1.f, volume_);
    Remix();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamped(pitch, 0.f, kMaxPitch, pitch_);
    Remix();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Remix();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Remix();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup group) {
    group_ = std::move(group);
    Remix();
}

bool AudioSource::CanPlay(const AudioClip& clip, const char* operation) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string(operation) + ": the audio source is disabled", this);
        return false;
    }
    if (!clip) {
        Log::Warning(std::string(operation) + ": no audio clip", this);
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "AudioSource.Play"))
        return;
    AudioSystem& audio = world().System<AudioSystem>();
    // If only one-shots were paused, main_ is not alive after the resume, so the code goes on and
    // starts the clip.
    if (paused_) {
        UnPause();
        if (audio.IsAlive(main_))
            return;
    }
    // Playing again restarts the clip instead of layering a second copy.
    audio.Stop(main_);
    main_ = audio.Start(clip_, MainMix(), startAt_);
    // A position set while stopped counts for one Play; the next begins at 0.
    startAt_ = 0.0;
}

void AudioSource::Pause() {
    AudioSystem* audio = world().FindSystem<AudioSystem>();
    // With nothing sounding, paused_ stays false, so a later Play does not take the resume path.
    if (!audio || !isPlaying())
        return;
    paused_ = true;
    audio->SetPaused(main_, true);
    for (const OneShot& shot : oneShots_)
        audio->SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    AudioSystem* audio = world().FindSystem<AudioSystem>();
    if (!audio || !paused_)
        return;
    paused_ = false;
    audio->SetPaused(main_, false);
    for (const OneShot& shot : oneShots_)
        audio->SetPaused(shot.voice, false);
}

// Leaves startAt_ alone; Stop is the one that resets it.
void AudioSource::StopVoices() {
    if (AudioSystem* audio = world().FindSystem<AudioSystem>()) {
        audio->Stop(main_);
        for (const OneShot& shot : oneShots_)
            audio->Stop(shot.voice);
    }
    main_ = {};
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Stop() {
    StopVoices();
    startAt_ = 0.0;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!CanPlay(clip, "AudioSource.PlayOneShot"))
        return;
    // Dropping ended one-shots here keeps the list from growing when a source fires many.
    PruneOneShots();
    const float scale = Clamped(volumeScale, 0.f, 1.f, 1.f);
    const VoiceId voice = world().System<AudioSystem>().Start(clip, OneShotMix(scale), 0.0);
    oneShots_.push_back({voice, scale});
}

// Const so that isPlaying can call it, which is why oneShots_ is mutable. Without an audio system
// the whole list is emptied.
void AudioSource::PruneOneShots() const {
    const AudioSystem* audio = world().FindSystem<AudioSystem>();
    std::erase_if(oneShots_,
                  [audio](const OneShot& shot) { return !audio || !audio->IsAlive(shot.voice); });
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = world().FindSystem<AudioSystem>();
    if (!audio)
        return false;
    PruneOneShots();
    return audio->IsPlaying(main_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [audio](const OneShot& shot) { return audio->IsPlaying(shot.voice); });
}

bool AudioSource::isPaused() const {
    const AudioSystem* audio = world().FindSystem<AudioSystem>();
    return paused_ && audio && audio->IsPaused(main_);
}

double AudioSource::time() const {
    const AudioSystem* audio = world().FindSystem<AudioSystem>();
    if (audio && audio->IsAlive(main_))
        return audio->Position(main_);
    // Also the answer after the clip has ended by itself.
    return startAt_;
}

void AudioSource::SetTime(double seconds) {
    if (!std::isfinite(seconds))
        return;
    AudioSystem* audio = world().FindSystem<AudioSystem>();
    // A live voice is moved at once; otherwise the position waits for Play. With no clip the
    // length is 0, so it becomes 0.
    if (audio && audio->IsAlive(main_))
        audio->Seek(main_, seconds);
    else
        startAt_ = std::clamp(seconds, 0.0, clip_.lengthSeconds());
}

void AudioSource::OnEnable() {
    // Testing the clip first spares a source without one the warning from CanPlay.
    if (playOnAwake_ && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    StopVoices();
}

}  // namespace hexisle
