// KitDestination: the waiting hexes' UpgradeAbility asked in scene order.
#include "content/kit_destination.hpp"

#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "production/item.hpp"
#include "production/upgrade_ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

Hex* KitDestination(World& world, const Item& kit) {
    std::vector<Ref<UpgradeAbility>> receivers;
    for (UpgradeAbility* receiver : world.FindObjectsOfType<UpgradeAbility>())
        receivers.emplace_back(*receiver);
    return KitDestination(receivers, kit);
}

Hex* KitDestination(std::span<const Ref<UpgradeAbility>> receivers, const Item& kit) {
    // The fallback: the first receiver that takes the kit without having been given exactly this
    // one.
    Hex* anyTaker = nullptr;
    for (const Ref<UpgradeAbility>& entry : receivers) {
        const UpgradeAbility* receiver = entry.get();
        if (!receiver || !receiver->gameObject().activeInHierarchy() || !receiver->WaitsFor(kit))
            continue;
        // An exact match wins even over an earlier taker, so the fallback is returned only after
        // the whole list. WaitsFor was asked first, so a receiver that no longer waits is passed
        // over even for its own kit.
        if (receiver->awaitedKit.get() == &kit)
            return receiver->unit();
        if (!anyTaker)
            anyTaker = receiver->unit();
    }
    return anyTaker;
}

}  // namespace hexisle
