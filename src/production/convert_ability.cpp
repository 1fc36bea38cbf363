// ConvertAbility: marking on the first report, delivery of the input pieces on the next.
#include "production/convert_ability.hpp"

#include <vector>

#include "frame/pool_manager.hpp"
#include "frame/scene_service.hpp"
#include "platform/core/saturating.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"
#include "production/i_backpack.hpp"
#include "production/i_resource_display.hpp"
#include "production/i_resource_tab.hpp"
#include "production/res_move_to_ability.hpp"
#include "production/resource.hpp"
#include "world/character.hpp"
#include "world/hex.hpp"
#include "world/hex_player_trigger_enter.hpp"

namespace hexisle {

// Listens to the trigger of the building's hex from Initialize to Dispose and turns the worker's
// entries into deliveries. The mark that separates a first report from a second lives on the
// worker, in lastConverterHex, so all converters share it. A delivery empties the backpack's list
// of the input type, sends those pieces flying to the building and leaves the payment to their
// landings.
void ConvertAbility::Initialize() {
    if (Hex* hex = unit()->hex.get())
        if (auto* trigger = hex->GetAbility<HexPlayerTriggerEnter>())
            _entered =
                trigger->ColliderEnter.Connect([this](Collider& other) { ColliderEnter(other); });
    _poolManager = PoolManager::Instance();
}

void ConvertAbility::Dispose() {
    _entered.Reset();
}

// A building without a hex never matches, so ColliderEnter then ignores the worker.
bool ConvertAbility::CkeckBuildByTypeHex(BuildType /*type*/) const {
    const Hex* hex = unit()->hex.get();
    return hex && buildType == hex->buildType;
}

void ConvertAbility::ColliderEnter(Collider& other) {
    Character* worker = other.gameObject().GetComponent<Character>();
    if (!worker || !CkeckBuildByTypeHex(buildType))
        return;
    Build& building = *unit();
    // Reports at hexes A, A, B, A, A mark, deliver, mark, mark and deliver. The mark is not
    // cleared by a delivery, so a further report at A delivers again.
    if (worker->lastConverterHex != building.hex) {
        worker->lastConverterHex = building.hex;
        return;
    }
    auto* backpack = worker->GetAbility<IBackpack>();
    if (!backpack)
        return;
    if (!backpack->resources().empty()) {
        const std::vector<Ref<Resource>> taken = backpack->GetResourcesType(resource_type, true);
        Transform& target = building.transform();
        std::int32_t pieces = 0;
        std::int32_t coins = 0;
        // Only pieces that take off are counted: three with counts 5, 5 and 2 report 3 pieces and
        // 12 coins. The saturating sum stops at the type's limit instead of overflowing.
        for (const Ref<Resource>& piece : taken)
            if (auto* flight = piece ? piece->GetAbility<ResMoveToAbility>() : nullptr) {
                flight->MoveTo({.position = target.position(),
                                .targetTransform = &target,
                                .resInventory = backpack,
                                .isUpgrade = true});
                ++pieces;
                coins = SaturatingAdd(coins, piece->count);
            }
        if (pieces > 0 && OnDelivered.HasListeners())
            OnDelivered.Raise(pieces, coins);
        // The landings pay; the counter only drives the tab.
        backpack->GetCountResourcesType(resource_type, true);
    }
    // Stands outside the block above, so a worker who comes with an empty backpack is pointed to
    // the tab too.
    if (!backpack->GetResource(resource_type))
        if (const IResourceDisplay* display = SceneService<IResourceDisplay>::Find())
            if (IResourceTab* tab = display->ResourceTab(resource_type))
                tab->ShowTab();
}

}  // namespace hexisle
