// OfferTally: the listeners, the worker's levels and the two forms of the figures.
#include "app/offer_tally.hpp"

#include <cstdio>

#include "interface/ads/ad_button.hpp"
#include "interface/ads/video_ad.hpp"
#include "interface/offers/pop_up_boost.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/ui/button.hpp"
#include "worker/phys_move_ability.hpp"
#include "worker/player_config.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

// Counts offers by listening: Begin connects handlers to the pop-up manager and the advertisement,
// and each handler adds to the figures slot of one offer kind. A reward report carries only the
// button it paid for, so Begin also notes which advertisement button stands for which kind. The
// worker's levels are not counted but read twice, in Begin as the baseline and again in Figures.
// Figures returns a copy and changes nothing, so it may be taken in the middle of a run. The text
// and JSON writers work on that copy alone.
AdButton* AdOf(const Ref<Button>& button) {
    const Button* live = button.get();
    return live ? live->GetComponent<AdButton>() : nullptr;
}

// A level outside the table gives a zero value: with three entries, level 2 reads the last one and
// level 3 gives T{}. The sign is tested before the cast, since -1 would turn into a huge index.
template <class T>
T TableAt(const std::vector<T>& table, int level) {
    return level >= 0 && static_cast<std::size_t>(level) < table.size()
               ? table[static_cast<std::size_t>(level)]
               : T{};
}

// Text past 199 characters is cut off by snprintf, and with it a closing newline. The values go
// through C varargs, so their types must match the format; hence the casts to long long and the
// c_str() in the callers.
std::string Format(const char* format, auto... values) {
    char line[200];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

}  // namespace

// The handlers capture this, so the tally has to stay at the same address while they are
// connected. A second call would add another set of handlers beside the first, and each answer
// would count twice.
void OfferTally::Begin() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        listeners_.push_back(manager->OnOfferShown.Connect(
            [this](OfferKind kind) { ++offers_[IndexOf(kind)].shown; }));
        listeners_.push_back(
            manager->OnOfferAnswered.Connect([this](const OfferAnswer& answer) { Count(answer); }));
        // A panel that is missing leaves its slot empty: its advertisements go uncounted, while
        // its shown and answered figures still work.
        if (const PopUpCollectAll* offer = manager->popUpCollect.get())
            rewardAds_[IndexOf(OfferKind::CollectAll)] = AdOf(offer->ButtonCollectAll);
        if (const PopUpBoost* offer = manager->popUpBoost.get())
            rewardAds_[IndexOf(OfferKind::Boost)] = AdOf(offer->GetBoostButton);
        if (const PopUpIncrease* offer = manager->popUpIncrease.get())
            rewardAds_[IndexOf(OfferKind::Increase)] = AdOf(offer->GetIncreaseButton);
        if (const PopUpRefund* offer = manager->popUpRefund.get())
            rewardAds_[IndexOf(OfferKind::Refund)] = AdOf(offer->RefundButtonRw);
    }
    if (VideoAd* ads = VideoAd::Instance())
        listeners_.push_back(ads->OnViewed.Connect([this](AdButton* button) { CountAd(button); }));
    // The reference is kept for Figures, which reads the levels again later. Without a
    // configuration both baselines stay 0.
    config_ = PlayerConfig::Instance();
    if (const PlayerConfig* config = config_.get()) {
        speedAtStart_ = config->SpeedLevel();
        capacityAtStart_ = config->ResInventoryLevel();
    }
}

// Coins are booked on either side, since the plain button may pay too, but bonus time and
// buildings only for a rewarded answer. A rewarded answer of 50 coins raises taken by 1 and
// coinsTaken by 50.
void OfferTally::Count(const OfferAnswer& answer) {
    OfferFigures& figures = offers_[IndexOf(answer.kind)];
    if (answer.rewarded) {
        ++figures.taken;
        figures.coinsTaken += answer.coins;
        figures.bonusSeconds += answer.bonusSeconds;
        figures.bonusBuildings += answer.buildings;
    } else {
        ++figures.refused;
        figures.coinsRefused += answer.coins;
    }
}

void OfferTally::CountAd(const AdButton* button) {
    // A null button could otherwise match a slot that holds no button and be counted for that
    // kind.
    if (!button)
        return;
    // The search does not stop at the first match, so a button shared by two kinds would count for
    // both.
    for (const OfferKind kind : kOfferKinds)
        if (rewardAds_[IndexOf(kind)].get() == button)
            ++offers_[IndexOf(kind)].adsWatched;
}

BonusFigures OfferTally::Figures() const {
    BonusFigures figures;
    figures.offers = offers_;
    figures.worker.speedAtStart = speedAtStart_;
    figures.worker.capacityAtStart = capacityAtStart_;
    if (const PlayerConfig* config = config_.get()) {
        figures.worker.speed = config->SpeedLevel();
        figures.worker.capacity = config->ResInventoryLevel();
        Character* worker = config->Player.get();
        const PhysMoveAbility* walk = worker ? worker->GetAbility<PhysMoveAbility>() : nullptr;
        // The speed the worker really walks at comes first; the table entry for the level stands
        // in when there is no worker or it has no walking ability.
        figures.worker.walkSpeed =
            walk ? walk->Speed : TableAt(config->speed, figures.worker.speed);
        figures.worker.backpackPieces =
            TableAt(config->MaxCountResInventory, figures.worker.capacity);
    } else {
        // With the configuration gone, the levels repeat the baseline so that upgradesBought gives
        // 0. Left at their default of 0, a baseline of 2 would read as -2 upgrades.
        figures.worker.speed = speedAtStart_;
        figures.worker.capacity = capacityAtStart_;
    }
    return figures;
}

std::string BonusRows(const BonusFigures& figures) {
    std::string rows;
    for (const OfferKind kind : kOfferKinds) {
        const OfferFigures& offer = figures.of(kind);
        const std::string name(OfferKindName(kind));
        // This half has no newline; the second half below ends the row.
        rows += Format("  %-20s shown %3d  taken %3d  refused %3d  ads %3d", name.c_str(),
                       offer.shown, offer.taken, offer.refused, offer.adsWatched);
        // Boost and increase give time on buildings, the other kinds coins, so the row shows just
        // the figures that can apply.
        if (kind == OfferKind::Boost || kind == OfferKind::Increase)
            rows += Format("  bonus %.0f s on %lld buildings\n", offer.bonusSeconds,
                           static_cast<long long>(offer.bonusBuildings));
        else
            rows += Format("  paid %lld + %lld refused\n", static_cast<long long>(offer.coinsTaken),
                           static_cast<long long>(offer.coinsRefused));
    }
    const WorkerLevels& worker = figures.worker;
    // The 22-wide name lines up with the offer rows, which use two spaces and a 20-wide name.
    // Speed level 1 to 3 and backpack level 0 to 1 make 3 upgrades.
    rows +=
        Format("%-22s %d (speed level %d -> %d, %.1f/s; backpack level %d -> %d, %d)\n",
               "worker upgrades", worker.upgradesBought(), worker.speedAtStart, worker.speed,
               worker.walkSpeed, worker.capacityAtStart, worker.capacity, worker.backpackPieces);
    return rows;
}

Json BonusJson(const BonusFigures& figures) {
    Json offers = Json::object();
    for (const OfferKind kind : kOfferKinds) {
        const OfferFigures& offer = figures.of(kind);
        // Unlike the text rows, each kind gets the same eight keys, zeros included, so a reader of
        // the report needs no case for the kind.
        offers[std::string(OfferKindName(kind))] = {{"shown", offer.shown},
                                                    {"taken", offer.taken},
                                                    {"refused", offer.refused},
                                                    {"adsWatched", offer.adsWatched},
                                                    {"coinsTaken", offer.coinsTaken},
                                                    {"coinsRefused", offer.coinsRefused},
                                                    {"bonusSeconds", offer.bonusSeconds},
                                                    {"bonusBuildings", offer.bonusBuildings}};
    }
    const WorkerLevels& worker = figures.worker;
    return {{"offers", offers},
            {"worker",
             {{"upgradesBought", worker.upgradesBought()},
              {"speedLevelAtStart", worker.speedAtStart},
              {"speedLevel", worker.speed},
              {"walkSpeed", worker.walkSpeed},
              {"capacityLevelAtStart", worker.capacityAtStart},
              {"capacityLevel", worker.capacity},
              {"backpackPieces", worker.backpackPieces}}}};
}

}  // namespace hexisle
