// CollisionAbility: the worker's collision relay.
#include "worker/collision_ability.hpp"

#include "platform/scene/game_object.hpp"

namespace hexisle {

// Passes the start and end of each solid contact on to listeners through two signals, and finds
// the character controller beside it when created.
void CollisionAbility::Awake() {
    characterController = GetComponent<CharacterController>();
}

void CollisionAbility::OnCollisionEnter(const Collision& collision) {
    if (CollisionEnter.HasListeners())
        CollisionEnter.Raise(collision);
}

void CollisionAbility::OnCollisionExit(const Collision& collision) {
    if (CollisionExit.HasListeners())
        CollisionExit.Raise(collision);
}

}  // namespace hexisle
