// BuyUpgradeAbility: the upgrade price from the hex's table, the panel while the worker is near
// and the purchase of one level.
#include "production/buy_upgrade_ability.hpp"

#include <cstddef>

#include "frame/scene_service.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/routines/wait.hpp"
#include "production/ui_player_trigger.hpp"
#include "world/hex.hpp"
#include "world/i_refund_check.hpp"
#include "world/upgrade_levels.hpp"

namespace hexisle {
namespace {

// None for a level outside the table, which only a hex without a table or a stored level past
// its top can ask for.
const UpgradeStats* Entry(const Hex& hex, std::int32_t level) {
    if (!hex.upgrades || level < 0)
        return nullptr;
    const auto& table = hex.upgrades->upgrades;
    return static_cast<std::size_t>(level) < table.size() ? &table[static_cast<std::size_t>(level)]
                                                          : nullptr;
}

}  // namespace

void BuyUpgradeAbility::Initialize() {
    ListenToButtonAndBalance();
    Check();
    if (UIPlayerTrigger* trigger = unit()->GetAbility<UIPlayerTrigger>()) {
        _entered =
            trigger->ColliderEnter.Connect([this](Collider& other) { ColliderEnter(other); });
        _left = trigger->ColliderExit.Connect([this](Collider& other) { ColliderExit(other); });
    }
    UpdateUpgradePoint();
}

void BuyUpgradeAbility::Dispose() {
    _entered.Reset();
    _left.Reset();
    PurchasePanelAbility::Dispose();
}

bool BuyUpgradeAbility::IsAtTop() const {
    const Hex* building = hex();
    return !building || building->IsMaxLevelUpgrade();
}

void BuyUpgradeAbility::Check() {
    if (IsAtTop())
        return;
    const Hex& building = *hex();
    const std::int32_t level = building.Level_upgrade();
    LogLevel(level);
    if (const UpgradeStats* next = Entry(building, level + 1))
        cost = next->costPurchase;
    ShowCost();
}

void BuyUpgradeAbility::UpdateUpgradePoint() {
    const Hex* building = hex();
    MeshFilter* point = meshFilterUpgradePoint.get();
    if (!building || !point)
        return;
    if (const UpgradeStats* current = Entry(*building, building->Level_upgrade()))
        point->SetMesh(current->meshUpgradePoint);
}

void BuyUpgradeAbility::ClickBuy() {
    // A click that slips through at the top would store a level past the table.
    if (IsAtTop() || !CanAfford())
        return;
    const Hex& building = *hex();
    building.SetLevel_upgrade(building.Level_upgrade() + 1);
    Pay();
    UpdateUpgradePoint();
    if (IRefundCheck* popUps = SceneService<IRefundCheck>::Find())
        popUps->CheckShowRefund(true);
    if (IsAtTop())
        ShowPanel(false);
}

void BuyUpgradeAbility::ColliderEnter(Collider&) {
    const Hex* building = hex();
    if (!building || building->hexState != hexStateCondition)
        return;
    ShowPanel(true);
    if (routine_enter.IsNone())
        routine_enter = StartRoutine(UpdateCheck());
}

void BuyUpgradeAbility::ColliderExit(Collider&) {
    ShowPanel(false);
    if (!routine_enter.IsNone()) {
        StopRoutine(routine_enter);
        routine_enter = {};
    }
}

Routine BuyUpgradeAbility::UpdateCheck() {
    while (true) {
        if (IsAtTop()) {
            ShowPanel(false);
            co_return;
        }
        Check();
        co_await Wait::Seconds(kRefreshSeconds);
    }
}

}  // namespace hexisle
