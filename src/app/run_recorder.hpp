// RunRecorder: watches a run's progress frame by frame: coins earned and spent, hexes bought,
// regions as they open, and a time series of them for reports and charts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_ledger.hpp"
#include "app/game_handles.hpp"
#include "app/offer_tally.hpp"
#include "platform/services/signal.hpp"

namespace hexisle {

class World;

struct RunSample {
    double minutes = 0.0;
    std::int32_t coins = 0;
    int hexesBought = 0;  // bought hexes on the island, those of earlier runs included
    int regionsOpen = 0;
};

struct RegionOpening {
    std::string name;
    double minute = 0.0;  // game minutes into the run; 0 for a region open from the start
};

class RunRecorder {
  public:
    static constexpr double kSampleSeconds = 5.0;
    static constexpr double kPriceCheckSeconds = 1.0;

    explicit RunRecorder(World& world, double sampleSeconds = kSampleSeconds);

    // After every frame; starts counting once the hex registry is initialized.
    void Update();
    // A last sample at the current time.
    void Close();

    [[nodiscard]] bool started() const noexcept { return started_; }
    [[nodiscard]] const std::vector<RunSample>& samples() const noexcept { return samples_; }
    [[nodiscard]] const std::vector<RegionOpening>& openings() const noexcept { return openings_; }
    [[nodiscard]] std::int64_t coinsEarned() const noexcept { return earned_; }
    [[nodiscard]] std::int64_t coinsSpent() const noexcept { return spent_; }
    [[nodiscard]] const ProductionTally& production() const noexcept { return production_.tally(); }
    [[nodiscard]] int hexesAtStart() const noexcept { return hexesAtStart_; }
    [[nodiscard]] int hexCount() const;
    [[nodiscard]] int regionCount() const noexcept {
        return static_cast<int>(handles_.regions.size());
    }
    [[nodiscard]] int BoughtHexes() const;
    [[nodiscard]] int OpenRegions() const;
    [[nodiscard]] std::int32_t coins() const;
    [[nodiscard]] const OfferTally& offers() const noexcept { return offers_; }
    [[nodiscard]] double minutes() const;
    // The longest stretch of game time before the island was complete in which something was on
    // sale and nothing on sale was affordable, to the resolution of the price checks.
    [[nodiscard]] double longestWaitSeconds() const noexcept { return longestWait_; }
    // When the last hex of the island was bought; none while some is left.
    [[nodiscard]] std::optional<double> completeMinute() const noexcept { return completeMinute_; }

  private:
    void Begin();
    void Sample();
    void WatchRegions();
    void CheckPrices();
    [[nodiscard]] bool IslandComplete() const;

    World& world_;
    double sampleSeconds_;
    GameHandles handles_;
    bool started_ = false;
    double startTime_ = 0.0;
    double nextSample_ = 0.0;
    double nextFind_ = 0.0;
    double nextPriceCheck_ = 0.0;
    std::optional<double> waitingSince_;
    double longestWait_ = 0.0;
    std::optional<double> completeMinute_;
    std::int32_t lastCoins_ = 0;
    std::int64_t earned_ = 0;
    std::int64_t spent_ = 0;
    int hexesAtStart_ = 0;
    std::vector<bool> regionOpen_;
    std::vector<RunSample> samples_;
    std::vector<RegionOpening> openings_;
    ScopedConnection coinWatch_;
    OfferTally offers_;
    ProductionLedger production_;
};

}  // namespace hexisle
