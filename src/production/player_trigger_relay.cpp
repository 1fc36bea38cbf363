// PlayerTriggerRelay: the tag filter in front of the building's trigger events.
#include "production/player_trigger_relay.hpp"

#include "platform/physics/collider.hpp"
#include "world/hex_player_trigger_enter.hpp"

namespace hexisle {

void PlayerTriggerRelay::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(HexPlayerTriggerEnter::kPlayerTag) && ColliderEnter.HasListeners())
        ColliderEnter.Raise(other);
}

void PlayerTriggerRelay::OnTriggerExit(Collider& other) {
    if (other.CompareTag(HexPlayerTriggerEnter::kPlayerTag) && ColliderExit.HasListeners())
        ColliderExit.Raise(other);
}

}  // namespace hexisle
