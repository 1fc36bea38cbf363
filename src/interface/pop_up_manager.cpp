// PopUpManager: registration, the offer schedule, the countdowns, offer lengths and the refund
// check.
#include "interface/pop_up_manager.hpp"

#include <algorithm>
#include <string>

#include "frame/scene_service.hpp"
#include "interface/offers/offer_texts.hpp"
#include "interface/offers/pop_up_boost.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {

// Runs the bonus offers from two sides. A routine opens panels in turn, with _stage remembering
// whose turn it is, while Update counts down the bonuses that taken offers start through
// BoostStart and IncreaseStart. The two meet in tabs: a visible tab tells the schedule that its
// bonus still runs, so that bonus is not offered again. The refund check is separate, driven by
// its caller, and keeps its memory in opened and isActive.
Ref<PopUpManager> PopUpManager::instance_;
SceneSearch PopUpManager::search_;

PopUpManager* PopUpManager::Instance() {
    return FindRemembered(instance_, search_);
}

// A duplicate returns before touching instance_, so the first manager stays registered. Once that
// one is gone its Ref yields null and the next manager to wake takes the place.
void PopUpManager::Awake() {
    if (PopUpManager* registered = instance_.get(); registered && registered != this) {
        world().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void PopUpManager::Start() {
    const Ref<PopUpManager> self(this);
    if (PopUpBoost* boost = popUpBoost.get())
        boost->manager = self;
    if (PopUpCollectAll* collect = popUpCollect.get())
        collect->manager = self;
    if (PopUpIncrease* increase = popUpIncrease.get())
        increase->manager = self;
    // Started after the offers know their manager, so no scheduled panel opens without one.
    StartRoutine(TimerBonusPopups());
}

// The wait comes first in each round: collect-all has its turn at 30 s of game time, boost or
// increase at 60 s, collect-all again at 90 s.
Routine PopUpManager::TimerBonusPopups() {
    while (true) {
        co_await Wait::Seconds(kScheduleSeconds);
        if (_stage == 0) {
            // Nothing to collect yet: passed over as a refusal would leave it, so the other kind
            // comes after the next wait.
            if (PopUpCollectAll* collect = popUpCollect.get(); collect && collect->WorthNow() > 0)
                collect->gameObject().SetActive(true);
            _stage = 1;
        } else if (_stage == 1) {
            Log::Info(std::string(kStageLog) + std::to_string(_stage), this);
            OpenBoostOrIncrease();
            _stage = 0;
        }
    }
}

void PopUpManager::OpenBoostOrIncrease() {
    const bool boostRuns = TabShown(kBoostTab);
    const bool increaseRuns = TabShown(kIncreaseTab);
    bool offerIncrease = false;
    if (boostRuns && increaseRuns)
        return;
    if (boostRuns) {
        Log::Info(kBoostRunsLog, this);
        offerIncrease = true;
    } else if (increaseRuns) {
        // offerIncrease stays false here, which selects the boost below.
        Log::Info(kIncreaseRunsLog, this);
    } else {
        // The upper bound is exclusive, so the draw is 0 for the boost or 1 for the increase.
        const int draw = Random::Shared().Range(0, 2);
        Log::Info(std::string(kRandomOfferLog) + std::to_string(draw), this);
        offerIncrease = draw == 1;
    }
    if (offerIncrease) {
        if (PopUpIncrease* increase = popUpIncrease.get())
            increase->gameObject().SetActive(true);
    } else if (PopUpBoost* boost = popUpBoost.get()) {
        boost->gameObject().SetActive(true);
    }
}

bool PopUpManager::TabShown(std::size_t index) const {
    const TabBoost* tab = tabs[index].Tab.get();
    return tab && tab->gameObject().activeSelf();
}

// Expects rows in ascending order of hexesOpen. With rows at 0, 5 and 10, a count of 7 falls in
// the band from 5 up to 10 and gives the row for 5.
TimeConfig PopUpManager::GetTime(std::span<const TimeConfig> times, int hexCount) {
    if (times.empty()) {
        Log::Warning(kNoLengthTableLog);
        return {};
    }
    if (times.size() == 1 || hexCount < times.front().hexesOpen)
        return times.front();
    for (std::size_t i = 0; i + 1 < times.size(); ++i)
        if (times[i].hexesOpen <= hexCount && hexCount < times[i + 1].hexesOpen)
            return times[i];
    // At least two rows are left here, so the index cannot go below 0. With rows at 0, 5 and 10, a
    // count of 12 also gives the row for 5.
    return times[times.size() - 2];
}

int PopUpManager::OpenHexCount() const {
    const HexManager* registry = Registry();
    return registry ? registry->GetOpenHexCount() : 0;
}

// Resetting Timer gives a new bonus its full length. IsActive lets Update count, while the shown
// tab is what the schedule looks at, so both are set together.
void PopUpManager::StartCountdown(PopUp& entry, float timeAction) {
    entry.Timer = 0.f;
    entry.Time = timeAction;
    if (TabBoost* tab = entry.Tab.get())
        tab->gameObject().SetActive(true);
    entry.IsActive = true;
}

void PopUpManager::BoostStart(float timeAction) {
    StartCountdown(tabs[kBoostTab], timeAction);
}

// The matching false is raised by Update when the countdown ends.
void PopUpManager::IncreaseStart(float timeAction) {
    OnChangeBoost.Raise(true);
    StartCountdown(tabs[kIncreaseTab], timeAction);
}

// The call that carries Timer past Time still returns false. With Time 1 and frames of 0.4 s, the
// third call brings Timer to 1.2 and the fourth hides the tab and returns true.
bool PopUpManager::CountDown(PopUp& entry, float deltaTime) {
    TabBoost* tab = entry.Tab.get();
    if (entry.Timer < entry.Time) {
        entry.Timer += deltaTime;
        if (Text* text = tab ? tab->Text.get() : nullptr)
            text->SetText(CountdownText(entry.Time - entry.Timer));
        return false;
    }
    if (tab)
        tab->gameObject().SetActive(false);
    return true;
}

void PopUpManager::Update() {
    const float deltaTime = world().clock().deltaTime();
    // IsActive is tested first, so an idle entry is not counted and its end is handled once.
    if (PopUp& boost = tabs[kBoostTab]; boost.IsActive && CountDown(boost, deltaTime)) {
        // False marks a run-out, not a refusal, so BoostOff reports no answer.
        if (PopUpBoost* offer = popUpBoost.get())
            offer->BoostOff(false);
        boost.IsActive = false;
    }
    if (PopUp& increase = tabs[kIncreaseTab]; increase.IsActive && CountDown(increase, deltaTime)) {
        if (PopUpIncrease* offer = popUpIncrease.get())
            offer->IncreaseOff(false);
        OnChangeBoost.Raise(false);
        increase.IsActive = false;
    }
}

bool PopUpManager::CheckOpenedContains(const refundOpened& refund) const {
    return std::ranges::find(opened, refund) != opened.end();
}

HexManager* PopUpManager::Registry() const {
    if (HexManager* registry = hexManager.get())
        return registry;
    return HexManager::Instance();
}

// A silent call arms the check and records pairs without showing them; a showing call does nothing
// until that has happened.
void PopUpManager::CheckShowRefund(bool showPopUp) {
    if (!showPopUp)
        isActive = true;
    else if (!isActive)
        return;
    const HexManager* registry = Registry();
    if (!registry)
        return;
    for (const Ref<Hex>& entry : registry->GetOpenBuildHexes()) {
        Hex* hex = entry.get();
        if (!hex)
            continue;
        const refundOpened refund{hex->hexType, hex->buildType};
        if (CheckOpenedContains(refund))
            continue;
        if (hex->buildType != BuildType::Converter && hex->buildType != BuildType::Shop)
            continue;
        // Recorded even when silent, and before the loop goes on, so a second hex with the same
        // pair is skipped within this same pass.
        opened.push_back(refund);
        if (!showPopUp)
            continue;
        if (PopUpRefund* offer = popUpRefund.get()) {
            // Set up before activation, so the panel opens with its price and buttons ready.
            offer->SetPopUp(*hex);
            offer->gameObject().SetActive(true);
        }
    }
}

}  // namespace hexisle
