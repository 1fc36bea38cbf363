// Rotator: the endless linear full-turn tween.
#include "interface/effects/rotator.hpp"

#include "platform/scene/world.hpp"
#include "platform/tween/tweens.hpp"

namespace hexisle {

void Rotator::Awake() {
    Tweens::Of(world())
        .LocalRotate(transform(), {kTurnDegrees, 0.f, 0.f}, kTurnSeconds, RotateMode::FullTurn)
        .SetEase(Ease::Linear)
        .SetLoops(kEndlessLoops, LoopType::Restart);
}

}  // namespace hexisle
