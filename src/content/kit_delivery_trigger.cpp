// KitDeliveryTrigger: one connection from the relay's entries to the receiver.
#include "content/kit_delivery_trigger.hpp"

#include "platform/scene/ref.hpp"
#include "production/upgrade_ability.hpp"
#include "world/hex_player_trigger_enter.hpp"

namespace hexisle {

void KitDeliveryTrigger::Bind(HexPlayerTriggerEnter& relay, UpgradeAbility& receiver) {
    _entered =
        relay.ColliderEnter.Connect([target = Ref<UpgradeAbility>(&receiver)](Collider& other) {
            if (UpgradeAbility* live = target.get())
                live->ColliderEnter(other);
        });
}

}  // namespace hexisle
