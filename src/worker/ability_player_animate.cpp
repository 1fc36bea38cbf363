// AbilityPlayerAnimate: plays a state once per change.
#include "worker/ability_player_animate.hpp"

#include "platform/animation/animator.hpp"

namespace hexisle {

void AbilityPlayerAnimate::ChangeAnimState(const std::string& newState) {
    if (newState == _currState)
        return;
    if (Animator* playing = animator.get())
        playing->Play(newState);
    _currState = newState;
}

}  // namespace hexisle
