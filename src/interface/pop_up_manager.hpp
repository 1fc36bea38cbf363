// PopUpManager: the bonus offers' manager: the schedule that opens collect-all and the boost or
// increase offer in turn, the countdowns of running bonuses, the offer lengths by open hexes and
// the refund check that offers a new converter's or shop's price back once per pair and run.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "interface/offers/offer_report.hpp"
#include "interface/offers/pop_up.hpp"
#include "interface/offers/time_config.hpp"
#include "interface/refund_opened.hpp"
#include "platform/routines/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "production/i_boost_notice.hpp"
#include "world/i_refund_check.hpp"

namespace hexisle {

struct SceneSearch;
class HexManager;
class PopUpBoost;
class PopUpCollectAll;
class PopUpIncrease;
class PopUpRefund;

// Contract:
// - One manager is registered: a second one, made while the first lives, destroys its own
//   scene object at creation.
// - Before its first frame it becomes the manager of the three scheduled offers and starts the
//   schedule: every 30 s of game time it opens collect-all, then the boost or increase offer
//   (the one not running; either at random when neither runs; none when both run), and so on.
//   Offers stop the clock, so time with an offer open does not count.
// - Each frame a running bonus counts down on game time and its tab shows "mm:ss"; the frame
//   after it runs out the tab hides and the bonus ends on the buildings it was given to.
// - OnChangeBoost carries true when an increase starts and false when it ends.
// - The first silent refund check (showPopUp false, at start-up) records the pairs already open
//   and arms the refund offer; checks that would show are ignored until then. Each pair is
//   recorded once per run and never saved; several new pairs in one check set the panel up once
//   each, so the last one shows.
class PopUpManager : public Behaviour, public IRefundCheck, public IBoostNotice {
  public:
    static constexpr float kScheduleSeconds = 30.f;
    static constexpr std::size_t kBoostTab = 0;
    static constexpr std::size_t kIncreaseTab = 1;
    static constexpr std::string_view kStageLog = "stage ";
    static constexpr std::string_view kBoostRunsLog = "active 0 ";
    static constexpr std::string_view kIncreaseRunsLog = "active 1 ";
    static constexpr std::string_view kRandomOfferLog = "active rand ";
    static constexpr std::string_view kNoLengthTableLog = "PopUpManager: empty offer length table";

    // Designer-set.
    Ref<HexManager> hexManager;  // the registry's shared instance when unset
    Ref<PopUpCollectAll> popUpCollect;
    Ref<PopUpBoost> popUpBoost;
    Ref<PopUpIncrease> popUpIncrease;
    Ref<PopUpRefund> popUpRefund;
    std::array<PopUp, 2> tabs;  // kBoostTab, kIncreaseTab

    std::vector<refundOpened> opened;
    bool isActive = false;
    Signal<bool> OnChangeBoost;
    [[nodiscard]] Signal<bool>& BoostChanged() override { return OnChangeBoost; }
    // Raised by the offers themselves: when a panel opens and when one of its buttons pays.
    Signal<OfferKind> OnOfferShown;
    Signal<const OfferAnswer&> OnOfferAnswered;

    // The registered manager; before any registration, the first in the loaded scenes.
    [[nodiscard]] static PopUpManager* Instance();

    // The row whose band [hexesOpen, next row's hexesOpen) holds the count; below the first row,
    // the first; from the last row on, the row before it (or the only row). An empty table
    // logs a warning and gives a length of 0.
    [[nodiscard]] static TimeConfig GetTime(std::span<const TimeConfig> times, int hexCount);
    // Open and Construct hexes of the registry; 0 without one.
    [[nodiscard]] int OpenHexCount() const;

    void BoostStart(float timeAction);
    void IncreaseStart(float timeAction);

    [[nodiscard]] bool CheckOpenedContains(const refundOpened& refund) const;
    void CheckShowRefund(bool showPopUp) override;

    // Which offer the schedule opens next: 0 collect-all, 1 boost or increase.
    [[nodiscard]] int stage() const noexcept { return _stage; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    Routine TimerBonusPopups();
    void OpenBoostOrIncrease();
    [[nodiscard]] bool TabShown(std::size_t index) const;
    static void StartCountdown(PopUp& entry, float timeAction);
    // True on the frame the bonus runs out, after hiding its tab.
    static bool CountDown(PopUp& entry, float deltaTime);
    [[nodiscard]] HexManager* Registry() const;

    int _stage = 0;

    static Ref<PopUpManager> instance_;
    static SceneSearch search_;  // a miss is not searched again until a component is added
};

}  // namespace hexisle
