// The sea heard from the island: surf that swells and falls in a seamless stereo loop.
#pragma once

#include "platform/audio/audio_clip.hpp"

namespace hexisle {

// Quiet by design (peak 0.09): a bed under the effects, never over them.
[[nodiscard]] AudioClip MakeSeaAmbience();

}  // namespace hexisle
