// AudioSource: a component that plays a clip (and one-shots over it) through the AudioSystem.
#pragma once

#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {

// The main clip plays with Play and is what `time` reports; one-shots layer over it and are
// paused, resumed and stopped with it. Disabling the source stops everything; enabling it plays
// the clip again when playOnAwake is set. A missing clip or a disabled source is designer data,
// so playing logs a warning and does nothing.
class AudioSource : public Behaviour {
  public:
    [[nodiscard]] const AudioClip& clip() const noexcept { return clip_; }
    // A new clip stops the one playing.
    void SetClip(AudioClip clip);

    [[nodiscard]] float volume() const noexcept { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    [[nodiscard]] float pitch() const noexcept { return pitch_; }
    void SetPitch(float pitch);  // clamped to 0..3; 0 holds the position
    [[nodiscard]] bool loop() const noexcept { return loop_; }
    void SetLoop(bool loop);
    [[nodiscard]] bool mute() const noexcept { return mute_; }
    void SetMute(bool mute);
    [[nodiscard]] bool playOnAwake() const noexcept { return playOnAwake_; }
    void SetPlayOnAwake(bool play) noexcept { playOnAwake_ = play; }
    [[nodiscard]] const AudioMixerGroup& outputAudioMixerGroup() const noexcept { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group);

    // From the start, or from `time` when it was set while stopped; resumes a paused source.
    void Play();
    void Pause();
    // Resumes only a paused source.
    void UnPause();
    void Stop();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.f);

    // The main clip or a one-shot is sounding (paused ones do not count).
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const;
    // Seconds into the main clip.
    [[nodiscard]] double time() const;
    void SetTime(double seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    [[nodiscard]] bool CanPlay(const AudioClip& clip, const char* operation) const;
    [[nodiscard]] VoiceMix MainMix() const;
    [[nodiscard]] VoiceMix OneShotMix(float volumeScale) const;
    void Remix();
    void PruneOneShots() const;
    void StopVoices();

    AudioClip clip_;
    AudioMixerGroup group_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    double startAt_ = 0.0;  // where the next Play begins when stopped
    VoiceId main_;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace hexisle
