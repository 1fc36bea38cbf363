// BuyBuildAbility: the site's price, its panel and the purchase that raises the building.
#include "production/buy_build_ability.hpp"

#include "world/check_state_ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Prices the building from its hex, shows the panel while the hex is in the required state, and on
// an affordable click moves the hex to Construct before paying.
void BuyBuildAbility::Initialize() {
    ListenToButtonAndBalance();
    Check();
    CheckVisual();
}

void BuyBuildAbility::Check() {
    const Hex* site = hex();
    if (!site || site->IsMaxLevelUpgrade())
        return;
    LogLevel(site->Level_upgrade());
    // Under any other condition cost keeps the value it already had, and that value is shown.
    if (hexStateCondition == HexState::Open)
        cost = site->costBuildPurchase;
    ShowCost();
}

void BuyBuildAbility::CheckVisual() {
    // A missing hex also hides the panel.
    const Hex* site = hex();
    ShowPanel(site && site->hexState == hexStateCondition);
}

void BuyBuildAbility::ClickBuy() {
    if (!CanAfford())
        return;
    if (Hex* site = hex(); site && site->hexState != HexState::Construct) {
        if (auto* machine = site->GetAbility<CheckStateAbility>())
            machine->ChangeState(HexState::Construct);
        ShowPanel(false);
    }
    Pay();
    ShowPanel(false);
}

}  // namespace hexisle
