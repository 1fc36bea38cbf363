// TransferResources: the receiving building's periodic transfer along its tracks: units leave
// the stocks at the far ends and, a moment later, arrive in its own stock.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/routines/routine.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "production/coin_worth.hpp"
#include "units/ability.hpp"
#include "world/build.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class PoolManager;
class Tracks;
struct UpgradeStats;

// Contract:
// - One routine, started by the first car spawn on the building's tracks; it runs until the
//   building's object is deactivated. A transfer happens every period of the building hex's
//   level (timeTransferResource / timeDivider) plus timeDivider seconds between taking and
//   giving.
// - Taking walks the tracks in spawn order. A generator end gives up to maxResForCar units
//   times their coin worth and loses that many, down to 0; it takes part only while it shows a
//   piece. A converter end gives and loses up to maxResForCar units of its lowest stocked type.
//   An end that cannot give (no stock, nothing shown or stocked) ends the round for the tracks
//   after it.
// - Giving adds everything taken, rounded up, as the last walked track's resType. Each count
//   change is stored at once, so a restart loses at most the transfer in progress.
class TransferResources : public Ability<Build> {
  public:
    static constexpr std::string_view kNoTemplateLog =
        "TransferResources: no resource template for type ";

    // Designer-set unless noted.
    float timeDivider = 1.f;                    // the boost offer sets it
    ResourceType resType = ResourceType::Coin;  // overwritten by each walked track

    // For run reports, raised only when someone listens: the units that left a far end's stock,
    // and the units that arrived in this building's stock.
    Signal<const Build&, std::int32_t> OnResourcesTaken;
    Signal<ResourceType, std::int32_t> OnResourcesGiven;

    void StartTransferResource();
    void UpdateTimeAutoMining();
    void GrabResource();
    void GiveResource();
    // Called by the track that spawned a car for this building.
    void AddTrack(Tracks& track);

    [[nodiscard]] float timer() const noexcept { return _timer; }
    [[nodiscard]] float countResources() const noexcept { return _countResources; }
    [[nodiscard]] const std::vector<Ref<Tracks>>& tracks() const noexcept { return _tracks; }
    [[nodiscard]] bool IsTransferring() const;

  protected:
    void Initialize() override;

  private:
    // Walked: the track took part (also when it gave nothing); EndOfRound: an end that cannot
    // give stops the walk.
    enum class Taking { Walked, Skipped, EndOfRound };

    Routine TransferResourcePerTime();
    Taking TakeFrom(const Tracks& track, std::int32_t max);
    void ReportTaken(const Build& supplier, std::int32_t units) const;
    [[nodiscard]] const UpgradeStats* CurrentLevel() const;
    [[nodiscard]] std::int32_t ConvToCoinsOf(ResourceType type) { return _worth.Of(type, this); }

    float _timer = 0.f;
    RoutineHandle routine;
    Ref<PoolManager> _poolManager;  // taken for the design's sake; the counts need no pieces
    float _countResources = 0.f;
    std::vector<Ref<Tracks>> _tracks;
    CoinWorth _worth{kNoTemplateLog};
};

}  // namespace hexisle
