// The breathing loop is one endless back-and-forth tween started at creation; the shakes are
// seeded apart from the game.
#include "production/build_animation.hpp"

#include <cstdint>
#include <limits>

#include "platform/scene/world.hpp"
#include "platform/tween/tweens.hpp"

namespace hexisle {

void BuildAnimation::Awake() {
    if (!loop)
        return;
    Tweens::Of(world())
        .Scale(transform(), kBreathScale, kBreathSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kEndlessLoops, LoopType::Yoyo);
}

void BuildAnimation::TriggerAnim() {
    const auto seed =
        static_cast<std::uint32_t>(_shakeSeeds.Range(0, std::numeric_limits<int>::max()));
    Tweens::Of(world()).ShakeScale(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                   kShakeRandomness, true, seed);
}

}  // namespace hexisle
