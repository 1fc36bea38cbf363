// Prices on offer: one pass over the hexes and the store panel's cells.
#include "app/prices_on_offer.hpp"

#include <algorithm>

#include "interface/store/build_ui.hpp"
#include "interface/store/build_ui_cell.hpp"
#include "production/buy_build_ability.hpp"
#include "world/build.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"
#include "world/upgrade_levels.hpp"

namespace hexisle {
namespace {

// Finds the lowest price open to the player by asking each live hex and each store cell for what
// it sells and keeping the minimum. A hex has at most one price, chosen by its state: the tile
// itself, the building on it, or that building's next level. No price is an empty optional, never
// 0, so things not for sale cannot win the comparison.
std::optional<std::int32_t> PriceOf(const Hex& hex) {
    if (hex.hexType == HexType::none)
        return std::nullopt;
    switch (hex.hexState) {
        case HexState::ToBuy:
            return hex.costPurchase;
        case HexState::Open: {
            Build* building = hex.build.get();
            if (building && building->GetAbility<BuyBuildAbility>())
                return hex.costBuildPurchase;
            return std::nullopt;
        }
        case HexState::Construct:
            return NextUpgradeCost(hex);
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::int32_t> NextUpgradeCost(const Hex& hex) {
    if (!hex.upgrades || hex.IsMaxLevelUpgrade())
        return std::nullopt;
    // The level is an index into the table, so a hex at level 0 pays the price in entry 1.
    const auto next = static_cast<std::size_t>(hex.Level_upgrade()) + 1;
    const auto& table = hex.upgrades->upgrades;
    // Guards against a table that ends before the hex reports its top level.
    if (next >= table.size())
        return std::nullopt;
    return table[next].costPurchase;
}

std::optional<std::int32_t> CheapestOnOffer(const HexManager& hexes) {
    std::optional<std::int32_t> cheapest;
    // Skips empty prices; on a tie the first one stays.
    auto offer = [&cheapest](std::optional<std::int32_t> price) {
        if (price && (!cheapest || *price < *cheapest))
            cheapest = price;
    };
    for (const Ref<Hex>& hex : hexes.hexes)
        if (const Hex* live = hex.get())
            offer(PriceOf(*live));
    if (const BuildUi* store = BuildUi::Instance())
        for (const Ref<BuildUiCell>& entry : store->cells)
            if (const BuildUiCell* cell = entry.get(); cell && store->CheckLevelUpgrade(*cell))
                offer(cell->Cost);
    return cheapest;
}

}  // namespace hexisle
