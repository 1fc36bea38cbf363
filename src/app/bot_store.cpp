// BotStore: the shopping rule and the store visit's tap.
#include "app/bot_store.hpp"

#include "interface/store/build_store_logic.hpp"
#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {

// Applies a buying rule to the store panel as it stands at each call. Find caches the store's
// volume, Choose scans the panel's cells for the cheapest one that passes WorthBuying, and Begin
// records the chosen type with its current level. Act must follow Begin, because it polls for a
// level above the recorded one until that shows or the time is up.
bool WorthBuying(std::int32_t price, std::int32_t coins, bool hexAffordable,
                 float shareOfCoins) noexcept {
    if (price < 0 || price > coins)
        return false;
    // With 100 coins and a share of 0.25, a price of 25 passes, while 26 passes only when no hex
    // can be paid.
    return !hexAffordable || static_cast<float>(price) <= shareOfCoins * static_cast<float>(coins);
}

void BotStore::Find(World& world) {
    if (searched_)
        return;
    // Set before the lookup, so a world without a store is searched once and not on each call.
    searched_ = true;
    volume_ = world.FindObjectOfType<BuildStoreLogic>(true);
}

glm::vec3 BotStore::position() const {
    const BuildStoreLogic* volume = volume_.get();
    return volume ? volume->transform().position() : glm::vec3(0.f);
}

BuildUiCell* BotStore::CellOf(UpgradeType type) const {
    const BuildUi* panel = BuildUi::Instance();
    if (!panel)
        return nullptr;
    for (const Ref<BuildUiCell>& cell : panel->cells)
        if (BuildUiCell* shown = cell.get(); shown && shown->Equals(type))
            return shown;
    return nullptr;
}

std::optional<StoreChoice> BotStore::Choose(std::int32_t coins, bool hexAffordable) const {
    const BuildUi* panel = BuildUi::Instance();
    if (!volume_ || !panel)
        return std::nullopt;
    std::optional<StoreChoice> best;
    for (const Ref<BuildUiCell>& entry : panel->cells) {
        const BuildUiCell* cell = entry.get();
        if (!cell || !panel->CheckLevelUpgrade(*cell) ||
            !WorthBuying(cell->Cost, coins, hexAffordable, settings_.shareOfCoins))
            continue;
        // The strict comparison keeps the earlier cell when costs are equal, so the order of the
        // panel's cells settles a tie.
        if (!best || cell->Cost < best->cost)
            best = StoreChoice{cell->Type, cell->Cost};
    }
    return best;
}

void BotStore::Begin(UpgradeType type) {
    type_ = type;
    const BuildUi* panel = BuildUi::Instance();
    startLevel_ = panel ? panel->GetLevelTypeUpgrade(type) : BuildUi::kNoLevel;
}

StoreStep BotStore::Act(double waitedSeconds) {
    const BuildUi* panel = BuildUi::Instance();
    if (!panel)
        return StoreStep::Failed;
    // Tested before the timeout, so a purchase that lands late still counts. The level decides
    // success and the tap's own result is ignored.
    if (panel->GetLevelTypeUpgrade(type_) > startLevel_)
        return StoreStep::Bought;
    if (waitedSeconds > settings_.buySeconds)
        return StoreStep::Failed;
    // The panel opens once the worker's entry has reached the store's volume.
    const BuildUiCell* cell = CellOf(type_);
    if (Button* buy = cell ? cell->BuyButton.get() : nullptr;
        buy && buy->gameObject().activeInHierarchy() && buy->interactable())
        (void)buy->Click();
    return StoreStep::Pending;
}

}  // namespace hexisle
