// TimedBonusOffer: opening, lengths and refusals.
#include "interface/offers/timed_bonus_offer.hpp"

#include "interface/offers/offer_panel.hpp"
#include "interface/offers/offer_texts.hpp"
#include "interface/pop_up_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {

// Carries the offered length in NextBoostTime from one opening to the next: Offer takes it from
// the table only when it is 0 or less, a refusal adds to it, and TakeTableLength overwrites it.
// Offer also rebuilds allBuilds, so it must run before ForEachFound has buildings to visit.
PopUpManager* TimedBonusOffer::Manager() const {
    if (PopUpManager* set = manager.get())
        return set;
    return PopUpManager::Instance();
}

void TimedBonusOffer::TakeTableLength() {
    const PopUpManager* offers = Manager();
    NextBoostTime = PopUpManager::GetTime(TimeConfigs, offers ? offers->OpenHexCount() : 0).Time;
}

void TimedBonusOffer::Offer(Button* rewardButton, std::function<void()> onReward,
                            std::function<void()> onRefuse) {
    reward_.Release();
    refuse_.Release();
    allBuilds.clear();
    for (Build* building : world().FindObjectsOfType<Build>())
        allBuilds.emplace_back(building);
    // Has to come before the text, which would otherwise show an unset length.
    if (NextBoostTime <= 0.f)
        TakeTableLength();
    if (Text* text = TextTime.get())
        text->SetText(LengthText(NextBoostTime));
    StopClockForOffer(*this);
    reward_.Listen(rewardButton, std::move(onReward));
    refuse_.Listen(RejectButton.get(), std::move(onRefuse));
}

void TimedBonusOffer::LengthenIfRefused(bool nextTime) {
    // With a maximum of 180, 170 grows to 200 and stays there, while 180 is not raised.
    if (nextTime && NextBoostTime < MaxBoostTime)
        NextBoostTime += kRefusalBonusSeconds;
}

}  // namespace hexisle
