// SoundManager: the one-shot effects and the restarting coin pick-up sound.
#pragma once

#include <string_view>

#include "frame/singleton.hpp"
#include "platform/scene/ref.hpp"
#include "production/i_sound_player.hpp"

namespace hexisle {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

class SoundManager : public Singleton<SoundManager>, public ISoundPlayer {
  public:
    static constexpr std::string_view kClassName = "SoundManager";
    static constexpr std::string_view kNoSource = "SoundManager: no audio source";

    // Designer-set.
    Ref<AudioSource> _audioSource;        // one-shot effects
    Ref<AudioSource> _audioSource_money;  // the coin pick-up sound

    // Once, at `volume`, over whatever the source already plays.
    void PlaySound(const AudioClip& audioClip, float volume) override;
    // Restarts rather than layers: stops the money source, gives it the clip and plays it at
    // `volume`.
    void PlayPickUpMoney(const AudioClip& audioClip, float volume);
    // Of the one-shot source; none without a source.
    [[nodiscard]] const AudioMixerGroup* GetAudioMixerGroup() const;
};

}  // namespace hexisle
