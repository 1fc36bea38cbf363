// RunRecorder: coin deltas from the balance's change event, openings and samples by polling.
#include "app/run_recorder.hpp"

#include <algorithm>

#include "app/prices_on_offer.hpp"
#include "platform/scene/world.hpp"
#include "production/resources_manager.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"
#include "world/states.hpp"

namespace hexisle {
namespace {
// Measures one run through repeated calls to Update, which first looks for the game's handles,
// lets Begin take the starting figures once they are ready, and from then on polls regions,
// production, prices and samples. Coins are the exception: a signal handler adds up their changes
// as they are announced. Times come from the world's clock, so they are game time. CheckPrices and
// IslandComplete use the handles without a test, which holds because they run only after Begin.
constexpr double kFindAgainSeconds = 1.0;
constexpr double kSecondsPerMinute = 60.0;
}  // namespace

RunRecorder::RunRecorder(World& world, double sampleSeconds)
    : world_(world), sampleSeconds_(sampleSeconds) {}

double RunRecorder::minutes() const {
    return started_ ? (world_.clock().time() - startTime_) / kSecondsPerMinute : 0.0;
}

std::int32_t RunRecorder::coins() const {
    return handles_.resources ? handles_.resources->SoftResource() : 0;
}

int RunRecorder::hexCount() const {
    return handles_.hexManager ? static_cast<int>(handles_.hexManager->hexes.size()) : 0;
}

int RunRecorder::BoughtHexes() const {
    if (!handles_.hexManager)
        return 0;
    int bought = 0;
    for (const Ref<Hex>& hex : handles_.hexManager->hexes)
        if (const Hex* tile = hex.get(); tile && IsBought(tile->hexState))
            ++bought;
    return bought;
}

int RunRecorder::OpenRegions() const {
    int open = 0;
    for (const Ref<States>& region : handles_.regions)
        if (region && region->opened)
            ++open;
    return open;
}

void RunRecorder::Update() {
    if (!started_) {
        if (world_.clock().time() < nextFind_)
            return;
        // Set before the search, so one that comes up short is repeated a second of game time
        // later and not on the next frame.
        nextFind_ = world_.clock().time() + kFindAgainSeconds;
        handles_ = GameHandles::Find(world_);
        if (handles_.IsReady())
            Begin();
        return;
    }
    WatchRegions();
    production_.Update();
    if (world_.clock().time() >= nextPriceCheck_)
        CheckPrices();
    if (world_.clock().time() >= nextSample_)
        Sample();
}

bool RunRecorder::IslandComplete() const {
    // Inert hexes are never for sale.
    return std::ranges::all_of(handles_.hexManager->hexes, [](const Ref<Hex>& hex) {
        const Hex* tile = hex.get();
        return !tile || tile->hexType == HexType::none || IsBought(tile->hexState);
    });
}

void RunRecorder::CheckPrices() {
    const double now = world_.clock().time();
    nextPriceCheck_ = now + kPriceCheckSeconds;
    if (!completeMinute_ && IslandComplete())
        completeMinute_ = minutes();
    // Once the island is bought only optional upgrades are left; waiting for them is no stall.
    if (completeMinute_) {
        waitingSince_.reset();
        return;
    }
    const std::optional<std::int32_t> cheapest = CheapestOnOffer(*handles_.hexManager);
    // If even the cheapest offer is out of reach, all are. With 40 coins and a cheapest price of
    // 50, a wait noticed at 100 s and still on at 107 s counts 7 s; an affordable or missing offer
    // ends it.
    if (cheapest && *cheapest > coins()) {
        if (!waitingSince_)
            waitingSince_ = now;
        longestWait_ = std::max(longestWait_, now - *waitingSince_);
    } else {
        waitingSince_.reset();
    }
}

void RunRecorder::Begin() {
    started_ = true;
    startTime_ = world_.clock().time();
    // Sample moves this on by one step, so the call that ends Begin records the start and leaves
    // the next sample one interval later.
    nextSample_ = startTime_;
    lastCoins_ = coins();
    hexesAtStart_ = BoughtHexes();
    nextPriceCheck_ = startTime_;
    // The amount is the difference from lastCoins_: 100 to 130 earns 30, then 130 to 90 spends 40.
    // lastCoins_ is set before connecting, or the starting coins would count as earned. The
    // handler holds `this`, so the recorder must stay where it is.
    coinWatch_ = handles_.resources->ChangeSoft.Connect([this] {
        const std::int32_t now = coins();
        if (now > lastCoins_)
            earned_ += now - lastCoins_;
        else
            spent_ += lastCoins_ - now;
        lastCoins_ = now;
    });
    production_.Begin(*handles_.hexManager);
    offers_.Begin();
    regionOpen_.assign(handles_.regions.size(), false);
    for (std::size_t index = 0; index < handles_.regions.size(); ++index) {
        const States* region = handles_.regions[index].get();
        if (region && region->opened) {
            regionOpen_[index] = true;
            openings_.push_back({region->stateName, 0.0});
        }
    }
    Sample();
}

void RunRecorder::WatchRegions() {
    for (std::size_t index = 0; index < handles_.regions.size(); ++index) {
        // Once marked, a region is skipped, so it is listed at most once.
        if (regionOpen_[index])
            continue;
        const States* region = handles_.regions[index].get();
        if (region && region->opened) {
            regionOpen_[index] = true;
            openings_.push_back({region->stateName, minutes()});
        }
    }
}

void RunRecorder::Sample() {
    // Stepped from the due time, not from now, so late frames cause no drift: a sample due at 10 s
    // but taken at 10.3 s leaves the next due at 15 s.
    nextSample_ += sampleSeconds_;
    samples_.push_back({minutes(), coins(), BoughtHexes(), OpenRegions()});
}

void RunRecorder::Close() {
    if (!started_)
        return;
    WatchRegions();
    production_.Close();
    // Skipped when the last sample is already from this moment, so closing twice at one time adds
    // no duplicate.
    if (samples_.empty() || samples_.back().minutes < minutes())
        samples_.push_back({minutes(), coins(), BoughtHexes(), OpenRegions()});
}

}  // namespace hexisle
