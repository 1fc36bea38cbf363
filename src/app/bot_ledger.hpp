// ProductionLedger: what converters and shops earned during a run and what the cars carried to
// them, read from the transfers' and deliveries' own reports and from the stocks' counts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Build;
class BuildInventory;
class Hex;
class HexManager;

struct StationEarnings {
    std::string name;  // the building's display name
    int hexId = 0;
    std::int64_t collectedCoins = 0;  // paid out of its stock to the worker
    std::int64_t deliveredCoins = 0;  // paid by the worker's pieces delivered into it
    std::int64_t deliveredPieces = 0;
    std::int64_t unitsReceived = 0;  // brought by the cars of its tracks
};

struct ProductionTally {
    std::vector<StationEarnings> stations;                   // in the order they were first built
    std::array<std::int64_t, kResourceTypeCount> carried{};  // units the cars brought, by type

    [[nodiscard]] std::int64_t collectedCoins() const noexcept;
    [[nodiscard]] std::int64_t deliveredCoins() const noexcept;
    [[nodiscard]] std::int64_t coins() const noexcept {
        return collectedCoins() + deliveredCoins();
    }
    [[nodiscard]] std::int64_t deliveredPieces() const noexcept;
    [[nodiscard]] std::int64_t carriedUnits() const noexcept;
};

// Contract:
// - A station is a built converter or shop (a building with ConvertAbility). The hexes that can
//   carry one (converter and shop hexes, and hexes that take a kit) are picked once at Begin;
//   each frame only their building handles are compared, so a building raised later (or by a
//   kit) is watched from the frame it stands, before its first transfer.
// - The stock is booked each frame by conservation: what it held, plus what the cars gave it,
//   minus what cars took from it, minus what it holds now, left through the worker's collecting,
//   one coin a unit times the stock's ResMultip, as the collect routine pays. A drop while no
//   collect routine ran (the collect-all offer) is the offer's payout and is not booked here.
// - Deliveries count the coins their pieces' landings pay.
class ProductionLedger {
  public:
    ProductionLedger();
    ProductionLedger(const ProductionLedger&) = delete;
    ProductionLedger& operator=(const ProductionLedger&) = delete;
    ~ProductionLedger();

    void Begin(const HexManager& registry);
    // After every frame.
    void Update();
    // Books everything up to now.
    void Close();

    [[nodiscard]] const ProductionTally& tally() const noexcept { return tally_; }

  private:
    struct Station;

    void Attach(Station& station, Build& building);
    void Book(Station& station);
    [[nodiscard]] Station* StationOf(const Build& building);
    [[nodiscard]] StationEarnings& EntryOf(const Station& station);

    std::vector<std::unique_ptr<Station>> stations_;  // their connections hold their addresses
    ProductionTally tally_;
};

// "coins from converters and shops", one line per station, then "goods carried by cars".
[[nodiscard]] std::string ProductionRows(const ProductionTally& tally);
// {"coins", "collectedCoins", "deliveredCoins", "deliveredPieces", "stations": [...],
//  "goodsCarried": {"Bread": n, ...}}
[[nodiscard]] Json ProductionJson(const ProductionTally& tally);

}  // namespace hexisle
