// ProductionLedger: binding to the stations' buildings, booking their stocks, and the report rows.
#include "app/bot_ledger.hpp"

#include <cstdio>
#include <numeric>
#include <utility>

#include "content/island_names.hpp"
#include "production/build_inventory.hpp"
#include "production/convert_ability.hpp"
#include "production/transfer_resources.hpp"
#include "production/upgrade_ability.hpp"
#include "world/build.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {
namespace {

// ProductionRows passes this view's data() to a %s, which needs a terminating zero. A view of a
// whole string literal has one behind it; a view of part of a longer string would print on past
// its end.
constexpr std::string_view kCoinsLabel = "coins from converters and shops";
constexpr std::string_view kCarriedLabel = "goods carried by cars";

// The 64-bit start value makes std::accumulate add in 64 bits whatever type the counts have.
std::int64_t StockTotal(const BuildInventory& stock) {
    const auto& counts = stock.Count_Resources();
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

// Decides by the hex alone, so one with no building yet passes too. Whether a building really is a
// station is settled in Update, which attaches only to those with ConvertAbility.
bool MayHoldStation(Hex& hex) {
    return hex.buildType == BuildType::Converter || hex.buildType == BuildType::Shop ||
           hex.GetAbility<UpgradeAbility>() != nullptr;
}

}  // namespace

// What is known of one hex between two bookings. The callbacks set up in Attach keep this object's
// raw address, so it must stay in place for as long as its connections live.
struct ProductionLedger::Station {
    explicit Station(Ref<Hex> of) : hex(std::move(of)) {}

    Ref<Hex> hex;
    Ref<Build> building;
    Ref<BuildInventory> stock;
    // An index rather than a pointer, because tally_.stations may reallocate when a later station
    // adds its row.
    int entry = -1;  // in the tally, once built
    // The stock's count at the last booking, or at Attach before the first one.
    std::int64_t held = 0;
    bool wasCollecting = false;  // at the last booking
    // Since the last booking.
    std::int64_t unitsIn = 0;
    std::int64_t unitsOut = 0;
    ScopedConnection given;
    ScopedConnection taken;
    ScopedConnection delivered;
};

namespace {

// The pointer to member picks the column, so the totals below share one loop.
std::int64_t SumOver(const std::vector<StationEarnings>& stations,
                     std::int64_t StationEarnings::*field) {
    std::int64_t total = 0;
    for (const StationEarnings& station : stations)
        total += station.*field;
    return total;
}

}  // namespace

std::int64_t ProductionTally::collectedCoins() const noexcept {
    return SumOver(stations, &StationEarnings::collectedCoins);
}

std::int64_t ProductionTally::deliveredCoins() const noexcept {
    return SumOver(stations, &StationEarnings::deliveredCoins);
}

std::int64_t ProductionTally::deliveredPieces() const noexcept {
    return SumOver(stations, &StationEarnings::deliveredPieces);
}

std::int64_t ProductionTally::carriedUnits() const noexcept {
    return std::accumulate(carried.begin(), carried.end(), std::int64_t{0});
}

ProductionLedger::ProductionLedger() = default;
ProductionLedger::~ProductionLedger() = default;

// Ends with Update, so buildings that already stand are attached at once and their present stock
// becomes the starting count.
void ProductionLedger::Begin(const HexManager& registry) {
    stations_.clear();
    for (const Ref<Hex>& entry : registry.hexes)
        if (Hex* hex = entry.get(); hex && MayHoldStation(*hex)) {
            stations_.push_back(std::make_unique<Station>(Ref<Hex>(*hex)));
        }
    Update();
}

void ProductionLedger::Update() {
    for (const std::unique_ptr<Station>& station : stations_) {
        Hex* hex = station->hex.get();
        Build* building = hex ? hex->build.get() : nullptr;
        // A building without ConvertAbility is never recorded in the station, so this comparison
        // differs again next frame and the ability is looked for anew.
        if (building != station->building.get()) {
            // Books the old stock while its handle and counters are still there, since the reset
            // below wipes them. If the old stock is gone, Book returns at once.
            Book(*station);
            // The same hex keeps its row when its building is raised again.
            const int entry = station->entry;
            *station = Station(station->hex);
            station->entry = entry;
            if (building && building->GetAbility<ConvertAbility>())
                Attach(*station, *building);
        }
        Book(*station);
    }
}

// Takes in what moved since the last Update. Book resets its counters, so closing twice with
// nothing moved in between adds nothing.
void ProductionLedger::Close() {
    for (const std::unique_ptr<Station>& station : stations_)
        Book(*station);
}

// Valid only once Attach has set the entry, since -1 would index far outside the rows. Book keeps
// to this by returning first when there is no stock, and only Attach sets one.
StationEarnings& ProductionLedger::EntryOf(const Station& station) {
    return tally_.stations[static_cast<std::size_t>(station.entry)];
}

// Gives null for a building that is not attached as a station, which the caller must expect, since
// a car's supplier can be some other building.
ProductionLedger::Station* ProductionLedger::StationOf(const Build& building) {
    for (const std::unique_ptr<Station>& station : stations_)
        if (station->building.get() == &building)
            return station.get();
    return nullptr;
}

void ProductionLedger::Attach(Station& station, Build& building) {
    station.building = building;
    if (station.entry < 0) {
        const Hex* hex = station.hex.get();
        // The size before the push is the new row's index: with two rows present the entry becomes
        // 2.
        station.entry = static_cast<int>(tally_.stations.size());
        tally_.stations.push_back({building.Name, hex ? hex->hexId : 0});
    }
    if (BuildInventory* stock = building.GetAbility<BuildInventory>()) {
        station.stock = *stock;
        station.held = StockTotal(*stock);
    }
    // This pointer outlives the call inside the callbacks. It stays valid because each Station has
    // its own heap allocation and Update assigns over it in place instead of replacing it.
    Station* self = &station;
    if (auto* transfer = building.GetAbility<TransferResources>()) {
        station.given =
            transfer->OnResourcesGiven.Connect([this, self](ResourceType type, std::int32_t units) {
                self->unitsIn += units;
                tally_.carried[static_cast<std::size_t>(IndexOf(type))] += units;
                EntryOf(*self).unitsReceived += units;
            });
        // The signal comes from the receiving building but names the supplier, so the units are
        // taken off the supplier's station. Otherwise they would look collected there: with 10
        // held, 4 taken and 6 left, 10 - 4 - 6 gives 0, but without the 4 it would give 4.
        station.taken =
            transfer->OnResourcesTaken.Connect([this](const Build& supplier, std::int32_t units) {
                if (Station* source = StationOf(supplier))
                    source->unitsOut += units;
            });
    }
    // These coins come with the signal and go straight to the row; they never pass through the
    // stock count in Book.
    if (auto* convert = building.GetAbility<ConvertAbility>())
        station.delivered =
            convert->OnDelivered.Connect([this, self](std::int32_t pieces, std::int32_t coins) {
                EntryOf(*self).deliveredPieces += pieces;
                EntryOf(*self).deliveredCoins += coins;
            });
}

void ProductionLedger::Book(Station& station) {
    const BuildInventory* stock = station.stock.get();
    if (!stock)
        return;
    const std::int64_t now = StockTotal(*stock);
    // For example, 5 held, 3 brought, none taken and 2 left means 6 units collected, or 12 coins
    // at a ResMultip of 2. The result is negative when the stock grew by more than the cars
    // brought, and then nothing is booked.
    const std::int64_t collected = station.held + station.unitsIn - station.unitsOut - now;
    // The routine ends the frame the worker leaves, after that frame's last payout.
    const bool collecting = stock->IsCollecting();
    if (collected > 0 && (collecting || station.wasCollecting))
        EntryOf(station).collectedCoins += collected * stock->ResMultip;
    station.wasCollecting = collecting;
    // Runs even when nothing was booked, so a drop outside collecting is absorbed into the new
    // count and cannot show up as collected in a later frame.
    station.held = now;
    station.unitsIn = 0;
    station.unitsOut = 0;
}

std::string ProductionRows(const ProductionTally& tally) {
    // Reused for each row. snprintf stops at its size, so a row keeps at most 159 characters.
    char line[160];
    std::string rows;
    std::snprintf(line, sizeof line, "%s %lld (%lld of them delivered in %lld pieces)\n",
                  kCoinsLabel.data(), static_cast<long long>(tally.coins()),
                  static_cast<long long>(tally.deliveredCoins()),
                  static_cast<long long>(tally.deliveredPieces()));
    rows += line;
    for (const StationEarnings& station : tally.stations) {
        // The cast stands before the addition, so the sum is a long long as %lld needs even where
        // std::int64_t is a plain long. With 120 collected and 30 delivered the row shows 150.
        std::snprintf(line, sizeof line, "  %-20s hex %3d  %6lld coins  %6lld units by car\n",
                      station.name.c_str(), station.hexId,
                      static_cast<long long>(station.collectedCoins) + station.deliveredCoins,
                      static_cast<long long>(station.unitsReceived));
        rows += line;
    }
    std::string carried;
    // Slots are written through IndexOf and read back here by casting the number, so the two must
    // agree on the order of the resource types. Types with no units are left out.
    for (int number = 0; number < kResourceTypeCount; ++number)
        if (const std::int64_t units = tally.carried[static_cast<std::size_t>(number)]; units > 0) {
            if (!carried.empty())
                carried += ", ";
            carried += std::string(NameOf(static_cast<ResourceType>(number))) + " " +
                       std::to_string(units);
        }
    rows += std::string(kCarriedLabel) + " " + (carried.empty() ? "none" : carried) + "\n";
    return rows;
}

Json ProductionJson(const ProductionTally& tally) {
    Json stations = Json::array();
    for (const StationEarnings& station : tally.stations)
        stations.push_back({{"name", station.name},
                            {"hexId", station.hexId},
                            {"collectedCoins", station.collectedCoins},
                            {"deliveredCoins", station.deliveredCoins},
                            {"deliveredPieces", station.deliveredPieces},
                            {"unitsReceived", station.unitsReceived}});
    // Stays an empty object when the cars brought nothing, so the key "goodsCarried" is present
    // either way.
    Json carried = Json::object();
    for (int number = 0; number < kResourceTypeCount; ++number)
        if (const std::int64_t units = tally.carried[static_cast<std::size_t>(number)]; units > 0)
            carried[std::string(NameOf(static_cast<ResourceType>(number)))] = units;
    return {{"coins", tally.coins()},
            {"collectedCoins", tally.collectedCoins()},
            {"deliveredCoins", tally.deliveredCoins()},
            {"deliveredPieces", tally.deliveredPieces()},
            {"stations", stations},
            {"goodsCarried", carried}};
}

}  // namespace hexisle
