// Prices on offer: what a player could spend coins on right now (hexes for sale, building sites,
// building upgrades, worker upgrades) and the cheapest of them, for the bot and for the pacing
// figures of a run.
#pragma once

#include <cstdint>
#include <optional>

namespace hexisle {

class Hex;
class HexManager;

// The price of the hex's next building level; none at the top level or without a table.
[[nodiscard]] std::optional<std::int32_t> NextUpgradeCost(const Hex& hex);

// The lowest price among everything on sale now; none when nothing is left to buy.
[[nodiscard]] std::optional<std::int32_t> CheapestOnOffer(const HexManager& hexes);

}  // namespace hexisle
