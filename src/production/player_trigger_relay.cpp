// PlayerTriggerRelay: the tag filter in front of the building's trigger events.
#include "production/player_trigger_relay.hpp"

#include "platform/physics/collider.hpp"
#include "worker/character.hpp"

namespace hexisle {

void PlayerTriggerRelay::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(Character::kPlayerTag) && ColliderEnter.HasListeners())
        ColliderEnter.Raise(other);
}

void PlayerTriggerRelay::OnTriggerExit(Collider& other) {
    if (other.CompareTag(Character::kPlayerTag) && ColliderExit.HasListeners())
        ColliderExit.Raise(other);
}

}  // namespace hexisle
