// Bot kits: the timed search for lying kits and the one the worker carries.
#include "app/bot_kits.hpp"

#include <algorithm>

#include "content/kit_destination.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "production/item.hpp"
#include "production/upgrade_ability.hpp"
#include "worker/inventory_ability.hpp"
#include "world/character.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Tracks kits lying in the world, each with its position and destination hex. Refresh runs on two
// game-time timers: one lets Search collect references to kits and takers, the other rebuilds the
// lying list from them. Calls in between only remove entries that no longer hold.
Item* BotKits::Carried(Character& worker) {
    const auto* kits = worker.GetAbility<InventoryAbility>();
    if (!kits)
        return nullptr;
    for (const Ref<Item>& kit : kits->Items())
        if (Item* live = kit.get())
            return live;
    return nullptr;
}

Hex* BotKits::DestinationOf(const Item& kit) const {
    return KitDestination(takers_, kit);
}

void BotKits::Search(World& world) {
    kits_.clear();
    for (Item* kit : world.FindObjectsOfType<Item>(true))
        kits_.emplace_back(*kit);
    takers_.clear();
    for (UpgradeAbility* taker : world.FindObjectsOfType<UpgradeAbility>(true))
        takers_.emplace_back(*taker);
}

void BotKits::Refresh(World& world, Character& worker) {
    const double now = world.clock().time();
    // Searching comes before the rebuild, so when both are due the list is built from fresh
    // references.
    if (now >= nextSearch_) {
        nextSearch_ = now + kSearchSeconds;
        Search(world);
    }
    if (now >= nextRefresh_) {
        nextRefresh_ = now + kRefreshSeconds;
        lying_.clear();
        const Item* carried = Carried(worker);
        // Skips kits that are gone, carried, inactive or without a destination, so each entry has
        // somewhere to go.
        for (const Ref<Item>& entry : kits_)
            if (Item* kit = entry.get();
                kit && kit != carried && kit->gameObject().activeInHierarchy())
                if (Hex* destination = DestinationOf(*kit))
                    lying_.push_back({*kit, kit->transform().position(), *destination});
        return;
    }
    // Picked up, delivered or gone since: a kit that moved is no longer lying there.
    std::erase_if(lying_, [](const Lying& entry) {
        // Exact comparison works because the stored position was read from this same transform: an
        // untouched kit still compares equal.
        const Item* kit = entry.kit.get();
        return !kit || !kit->gameObject().activeInHierarchy() ||
               kit->transform().position() != entry.position;
    });
}

}  // namespace hexisle
