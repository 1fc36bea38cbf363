// The island's sound effects: short generated tones, made once and shared by every part that
// plays them.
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
};

[[nodiscard]] SceneSounds MakeSceneSounds();

}  // namespace hexisle
