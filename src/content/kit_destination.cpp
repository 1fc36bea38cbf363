// KitDestination: the waiting hexes' UpgradeAbility asked in scene order.
#include "content/kit_destination.hpp"

#include "platform/scene/world.hpp"
#include "production/item.hpp"
#include "production/upgrade_ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

Hex* KitDestination(World& world, const Item& kit) {
    Hex* anyTaker = nullptr;
    for (UpgradeAbility* receiver : world.FindObjectsOfType<UpgradeAbility>()) {
        if (!receiver->WaitsFor(kit))
            continue;
        if (receiver->awaitedKit.get() == &kit)
            return receiver->unit();
        if (!anyTaker)
            anyTaker = receiver->unit();
    }
    return anyTaker;
}

}  // namespace hexisle
