// TransferResources: the transfer routine and its two halves on the stock counts.
#include "production/transfer_resources.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "frame/pool_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/saturating.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/world.hpp"
#include "production/build_inventory.hpp"
#include "production/resource.hpp"
#include "production/resources_manager.hpp"
#include "production/tracks.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// Moves resource counts from the buildings at the far ends of the tracks into this building's
// stock. TransferResourcePerTime drives it: it counts _timer down, reloads it, calls GrabResource,
// waits, then calls GiveResource. The two halves share _countResources and resType, so the total
// gathered by the first is what the second adds. TakeFrom deals with one track and tells the walk
// whether to go on.
std::int32_t WholeUnits(float count) {
    return static_cast<std::int32_t>(std::ceil(count));
}

// The units that actually left: a stock never falls below 0.
std::int32_t RemoveUnits(BuildInventory& stock, ResourceType type, std::int32_t units) {
    // Counting before and after shows the real loss: 5 units asked of a stock of 3 return 3.
    const std::int32_t before = stock.GetResCount(type);
    for (std::int32_t i = 0; i < units; ++i)
        stock.RemoveResource(type);
    return before - stock.GetResCount(type);
}

}  // namespace

void TransferResources::Initialize() {
    _poolManager = PoolManager::Instance();
}

bool TransferResources::IsTransferring() const {
    return IsRoutineRunning(routine);
}

void TransferResources::AddTrack(Tracks& track) {
    _tracks.emplace_back(track);
}

void TransferResources::StartTransferResource() {
    // Started once: a routine stopped by deactivation stays stopped.
    if (!_tracks.empty() && routine.IsNone())
        routine = StartRoutine(TransferResourcePerTime());
}

const UpgradeStats* TransferResources::CurrentLevel() const {
    const Hex* hex = unit()->hex.get();
    if (!hex || !hex->upgrades)
        return nullptr;
    // at() throws when currentLevel has no entry in the table, so the level must stay within it.
    return &hex->upgrades->upgrades.at(static_cast<std::size_t>(hex->currentLevel));
}

void TransferResources::UpdateTimeAutoMining() {
    // A timeTransferResource of 10 with a timeDivider of 2 gives 5 seconds, so timeDivider must
    // not be 0. Without a level the timer is left as it is.
    if (const UpgradeStats* level = CurrentLevel())
        _timer = level->timeTransferResource / timeDivider;
}

Routine TransferResources::TransferResourcePerTime() {
    co_await Wait::Frame();
    co_await Wait::Frame();
    while (true) {
        // _timer starts at 0, so the first transfer begins right after the two opening frames,
        // without waiting out a period.
        _timer -= world().clock().deltaTime();
        if (_timer > 0.f) {
            co_await Wait::Frame();
            continue;
        }
        // The timer is reloaded before the taking but does not run during the waits below, so the
        // two times add up: 5 seconds of period and a timeDivider of 2 make about 7 seconds
        // between transfers.
        UpdateTimeAutoMining();
        co_await Wait::Frame();
        GrabResource();
        co_await Wait::Seconds(timeDivider);
        GiveResource();
        co_await Wait::Frame();
    }
}

void TransferResources::GrabResource() {
    // The total starts afresh each round, so a load is not given twice.
    _countResources = 0.f;
    const UpgradeStats* level = CurrentLevel();
    // A building without a level table uses the default limit of UpgradeStats.
    const std::int32_t max = level ? level->maxResForCar : UpgradeStats{}.maxResForCar;
    for (const Ref<Tracks>& entry : _tracks) {
        const Tracks* track = entry.get();
        if (!track)
            continue;
        const Taking outcome = TakeFrom(*track, max);
        if (outcome == Taking::EndOfRound)
            break;
        // A skipped track leaves resType alone; among the walked ones the last decides the type of
        // the whole load.
        if (outcome == Taking::Walked)
            resType = track->resType;
    }
}

TransferResources::Taking TransferResources::TakeFrom(const Tracks& track, std::int32_t max) {
    const Hex* end = track.finish.get();
    if (!end)
        return Taking::Skipped;
    const bool fromGenerator = end->buildType == BuildType::Generator;
    // An end of another building type gives nothing, yet it counts as walked and so still sets
    // resType.
    if (!fromGenerator && end->buildType != BuildType::Converter)
        return Taking::Walked;
    Build* supplier = end->build.get();
    if (!supplier)
        return Taking::Skipped;
    BuildInventory* stock = supplier->GetAbility<BuildInventory>();
    if (fromGenerator) {
        if (!stock || stock->Resources().empty())
            return Taking::EndOfRound;
        const ResourceType type = stock->GetResourceMiningType();
        // With 4 units allowed and a worth of 3 coins, 12 are added to the load and 12 are asked
        // of the stock.
        const std::int32_t worth =
            SaturatingMul(stock->GetResourcesCar(type, max), ConvToCoinsOf(type));
        _countResources += static_cast<float>(worth);
        ReportTaken(*supplier, RemoveUnits(*stock, type, worth));
        return Taking::Walked;
    }
    if (!stock || stock->GetCountResourcesAuto() == 0)
        return Taking::EndOfRound;
    const ResourceType type = stock->GetResourceTypeAuto();
    // Converter goods are counted unit for unit, without the coin worth used for a generator.
    const std::int32_t units = stock->GetResourcesCar(type, max);
    _countResources += static_cast<float>(units);
    // Only this track's own units: the running total belongs to all the tracks together.
    ReportTaken(*supplier, RemoveUnits(*stock, type, units));
    return Taking::Walked;
}

void TransferResources::ReportTaken(const Build& supplier, std::int32_t units) const {
    if (units > 0 && OnResourcesTaken.HasListeners())
        OnResourcesTaken.Raise(supplier, units);
}

void TransferResources::GiveResource() {
    BuildInventory* stock = unit()->GetAbility<BuildInventory>();
    if (!stock)
        return;
    const std::int32_t units = WholeUnits(_countResources);
    // One call per unit: a load of 12 makes 12 additions, all under the single resType.
    for (std::int32_t i = 0; i < units; ++i)
        stock->AddResource(resType);
    if (units > 0 && OnResourcesGiven.HasListeners())
        OnResourcesGiven.Raise(resType, units);
}

}  // namespace hexisle
