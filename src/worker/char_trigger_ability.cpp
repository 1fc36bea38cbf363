// CharTriggerAbility: the worker's touch relay.
#include "worker/char_trigger_ability.hpp"

namespace hexisle {

void CharTriggerAbility::OnTriggerEnter(Collider& other) {
    if (ColliderEnter.HasListeners())
        ColliderEnter.Raise(other);
}

}  // namespace hexisle
