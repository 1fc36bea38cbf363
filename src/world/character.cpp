// Character: the level-up effect.
#include "world/character.hpp"

#include "platform/particles/particle_system.hpp"

namespace hexisle {

void Character::PlayLevelUp() const {
    ParticleSystem* effect = levelUP_FX.get();
    if (!effect)
        return;
    // Restarting rather than letting a running effect finish shows every level-up.
    if (effect->isPlaying())
        effect->Stop(ParticleStopBehavior::StopEmittingAndClear);
    effect->Play();
}

}  // namespace hexisle
