// The island's sounds: short generated clips and the sea's loop, made once and shared by every
// part that plays them.
#pragma once

#include "platform/audio/audio_clip.hpp"

namespace hexisle {

struct SceneSounds {
    AudioClip hexBought;
    AudioClip buildingOpens;
    AudioClip cash;
    AudioClip piecePicked;
    AudioClip piecePut;
    AudioClip footsteps;
    AudioClip sea;  // loops under everything
};

[[nodiscard]] SceneSounds MakeSceneSounds();

}  // namespace hexisle
