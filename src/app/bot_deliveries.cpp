// Bot deliveries: the choice of a station and the stations' cells.
#include "app/bot_deliveries.hpp"

#include "app/hex_map.hpp"
#include "production/convert_ability.hpp"
#include "production/resource.hpp"
#include "production/upgrade_ability.hpp"
#include "worker/res_inventory_ability.hpp"
#include "world/build.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Decides where the bot should carry its pieces. CountPieces tallies the backpack by resource
// type, BotStations remembers candidate cells and checks their buildings on each StandingNow call,
// and ChooseDelivery weighs options against the tally in a single pass.
int ChooseDelivery(std::span<const DeliveryOption> options, const PieceCounts& carried,
                   int minPieces) noexcept {
    int best = -1;
    std::int32_t bestPieces = 0;
    for (std::size_t index = 0; index < options.size(); ++index) {
        const DeliveryOption& option = options[index];
        const std::int32_t pieces = carried[static_cast<std::size_t>(IndexOf(option.accepts))];
        if (pieces < minPieces || pieces < bestPieces)
            continue;
        // With 5 pieces each, an option 6 steps away replaces one at 8, while equal steps keep the
        // earlier one. The best >= 0 test prevents indexing with -1 when both counts are 0.
        if (pieces == bestPieces && best >= 0 &&
            option.steps >= options[static_cast<std::size_t>(best)].steps)
            continue;
        best = static_cast<int>(index);
        bestPieces = pieces;
    }
    return best;
}

PieceCounts CountPieces(const ResInventoryAbility& backpack) {
    PieceCounts counts{};
    // References whose piece is gone yield null and are not counted.
    for (const Ref<Resource>& piece : backpack.resources())
        if (const Resource* live = piece.get())
            ++counts[static_cast<std::size_t>(IndexOf(live->resourceType))];
    return counts;
}

BotStations::BotStations(const HexMap& map) {
    // Hexes that take an upgrade are included early because a station may stand there later; the
    // cell list is not rebuilt.
    for (int cell = 0; cell < map.size(); ++cell)
        if (Hex* hex = map.hex(cell);
            hex && (hex->buildType == BuildType::Converter || hex->buildType == BuildType::Shop ||
                    hex->GetAbility<UpgradeAbility>()))
            cells_.push_back(cell);
}

std::vector<BotStations::Standing> BotStations::StandingNow(const HexMap& map) const {
    std::vector<Standing> standing;
    for (const int cell : cells_) {
        Hex* hex = map.hex(cell);
        // A site takes pieces too, but only a standing building is worth a walk.
        Build* building = hex && hex->hexState == HexState::Construct ? hex->build.get() : nullptr;
        // Cells without a standing building leave this null and drop out of the result.
        const ConvertAbility* convert = building ? building->GetAbility<ConvertAbility>() : nullptr;
        // The ability acts only while the hex is of its kind.
        if (convert && convert->CkeckBuildByTypeHex(convert->buildType))
            standing.push_back({cell, convert->resource_type});
    }
    return standing;
}

}  // namespace hexisle
