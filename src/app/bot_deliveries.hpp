// Bot deliveries: which converter or shop the bot carries the backpack's pieces to, and the
// stations of the island it keeps in view for that without searching the scene.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "world/resource_type.hpp"

namespace hexisle {

class HexMap;
class ResInventoryAbility;

// Pieces the backpack lists, by type.
using PieceCounts = std::array<std::int32_t, kResourceTypeCount>;

struct DeliveryOption {
    int cell = -1;
    ResourceType accepts = ResourceType::Coin;
    int steps = 0;  // walk from the worker's cell
};

// The option that takes the most listed pieces, at least minPieces of them; the nearer one on a
// tie. -1 when none is worth the walk.
[[nodiscard]] int ChooseDelivery(std::span<const DeliveryOption> options,
                                 const PieceCounts& carried, int minPieces) noexcept;

[[nodiscard]] PieceCounts CountPieces(const ResInventoryAbility& backpack);

// Contract: the cells that may hold a converter or shop are picked once from the map (their hex
// kind, or a hex that takes a kit); Standing reads only those cells' buildings, so its cost does
// not grow with the island.
class BotStations {
  public:
    struct Standing {
        int cell = -1;
        ResourceType accepts = ResourceType::Coin;
    };

    BotStations() = default;
    explicit BotStations(const HexMap& map);

    // Built converters and shops now, with the resource each takes from the backpack.
    [[nodiscard]] std::vector<Standing> StandingNow(const HexMap& map) const;
    [[nodiscard]] bool empty() const noexcept { return cells_.empty(); }

  private:
    std::vector<int> cells_;
};

}  // namespace hexisle
