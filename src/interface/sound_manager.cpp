// SoundManager: plays through the two designer-set sources.
#include "interface/sound_manager.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"

namespace hexisle {

// Sends effects and coin pick-ups to two separately tied sources, so restarting the coin sound
// need not cut an effect short; with its source unset, a call logs a warning and plays nothing.
void SoundManager::PlaySound(const AudioClip& audioClip, float volume) {
    AudioSource* source = _audioSource.get();
    if (!source) {
        Log::Warning(kNoSource, this);
        return;
    }
    source->PlayOneShot(audioClip, volume);
}

void SoundManager::PlayPickUpMoney(const AudioClip& audioClip, float volume) {
    AudioSource* source = _audioSource_money.get();
    if (!source) {
        Log::Warning(kNoSource, this);
        return;
    }
    if (source->isPlaying())
        source->Stop();
    source->SetClip(audioClip);
    source->SetVolume(volume);
    source->Play();
}

const AudioMixerGroup* SoundManager::GetAudioMixerGroup() const {
    // Null here comes without a warning, so callers have to check the result.
    const AudioSource* source = _audioSource.get();
    return source ? &source->outputAudioMixerGroup() : nullptr;
}

}  // namespace hexisle
