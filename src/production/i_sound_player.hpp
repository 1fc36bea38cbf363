// ISoundPlayer: what the rules need of the sound manager: a clip played once.
#pragma once

namespace hexisle {

class AudioClip;

// The interface's sound manager implements it, so a rule needs no knowledge of the interface.
class ISoundPlayer {
  public:
    virtual ~ISoundPlayer() = default;
    virtual void PlaySound(const AudioClip& audioClip, float volume) = 0;
};

}  // namespace hexisle
