// KitDeliveryTrigger: one connection from the relay's entries to the receiver.
#include "content/kit_delivery_trigger.hpp"

#include "interface/pop_up_manager.hpp"
#include "platform/scene/ref.hpp"
#include "production/upgrade_ability.hpp"
#include "world/hex_player_trigger_enter.hpp"

namespace hexisle {

// Listens to two signals from then on: what enters the relay's collider is passed to the receiver,
// and a building raised there prompts the refund check.
void KitDeliveryTrigger::Bind(HexPlayerTriggerEnter& relay, UpgradeAbility& receiver) {
    _entered =
        relay.ColliderEnter.Connect([target = Ref<UpgradeAbility>(&receiver)](Collider& other) {
            // The Ref gives null once the receiver is gone, so the entry is dropped.
            if (UpgradeAbility* live = target.get())
                live->ColliderEnter(other);
        });
    _raised = receiver.BuildingRaised.Connect([] {
        if (PopUpManager* offers = PopUpManager::Instance())
            offers->CheckShowRefund(true);
    });
}

}  // namespace hexisle
