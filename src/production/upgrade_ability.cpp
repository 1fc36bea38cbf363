// UpgradeAbility: the delivery of a carried kit into its hex.
#include "production/upgrade_ability.hpp"

#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"
#include "production/item.hpp"
#include "production/mini_move_to_ability.hpp"
#include "worker/character.hpp"
#include "worker/inventory_ability.hpp"

namespace hexisle {

void UpgradeAbility::ColliderEnter(Collider& other) {
    Hex& hex = *unit();
    Character* worker = other.gameObject().GetComponent<Character>();
    if (!worker || hex.hexState != HexState::Open ||
        (hex.buildType != BuildType::Converter && hex.buildType != BuildType::Shop))
        return;
    InventoryAbility* kits = worker->GetAbility<InventoryAbility>();
    if (!kits || kits->Items().empty())
        return;
    Log::Info(kHasItemLog, this);
    Item* kit = kits->Items().front().get();
    if (!kit)
        return;
    auto* flight = kit->GetAbility<MiniMoveToAbility>();
    if (!flight || kit->hexType != hex.hexType)
        return;
    Log::Info(kMoveLog, this);
    kits->RemoveIteam(*kit);
    flight->MoveTo(transform(), 0, &hex, true, true);
}

}  // namespace hexisle
