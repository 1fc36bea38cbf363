// OfferTally: what a run's offers and worker store gave, counted from the offers' own reports
// and the advertisement's rewards, and the worker's levels read from its configuration.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "interface/offers/offer_report.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"

namespace hexisle {

class AdButton;
class PlayerConfig;

struct OfferFigures {
    int shown = 0;
    int taken = 0;                    // the reward button
    int refused = 0;                  // the plain button
    std::int64_t coinsTaken = 0;      // paid by the answers themselves: collect-all and refund
    std::int64_t coinsRefused = 0;    // collect-all and refund pay on the plain button too
    double bonusSeconds = 0.0;        // boost and increase: the length of the bonuses started
    std::int64_t bonusBuildings = 0;  // summed over the bonuses started
    int adsWatched = 0;  // rewarded advertisements that paid for this offer's reward button
};

struct WorkerLevels {
    int speedAtStart = 0;
    int speed = 0;
    int capacityAtStart = 0;
    int capacity = 0;
    float walkSpeed = 0.f;   // of the speed table at the level reached
    int backpackPieces = 0;  // of the capacity table at the level reached

    [[nodiscard]] int upgradesBought() const noexcept {
        return speed - speedAtStart + capacity - capacityAtStart;
    }
};

struct BonusFigures {
    std::array<OfferFigures, kOfferKinds.size()> offers{};
    WorkerLevels worker;

    [[nodiscard]] const OfferFigures& of(OfferKind kind) const noexcept {
        return offers[IndexOf(kind)];
    }
};

// Contract: Begin once the scene is up (the pop-up manager, the advertisement and the worker's
// configuration are looked up then, once); answers and rewards are counted from then on.
class OfferTally {
  public:
    void Begin();
    [[nodiscard]] BonusFigures Figures() const;

  private:
    void Count(const OfferAnswer& answer);
    void CountAd(const AdButton* button);

    std::array<OfferFigures, kOfferKinds.size()> offers_{};
    std::array<Ref<AdButton>, kOfferKinds.size()> rewardAds_{};
    Ref<PlayerConfig> config_;
    int speedAtStart_ = 0;
    int capacityAtStart_ = 0;
    std::vector<ScopedConnection> listeners_;
};

// Rows for the closing table: one line per offer kind, then the worker's levels.
[[nodiscard]] std::string BonusRows(const BonusFigures& figures);
// {"offers": {"collectAll": {...}, ...}, "worker": {...}}
[[nodiscard]] Json BonusJson(const BonusFigures& figures);

}  // namespace hexisle
