// The four offer panels looked up through the pop-up manager that owns them.
#include "content/offer_answers.hpp"

#include "content/offers_content.hpp"
#include "interface/offers/pop_up_boost.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {
namespace {

// Finds the offer panel on show and clicks one of its buttons for scripted play. FindOpenOffer
// asks the manager's four panels in a fixed order and returns the first that is set and active in
// the hierarchy. AnswerOpenOffer picks the button from that result and passes on what the click
// reports.
bool IsOpen(const Component* offer) {
    return offer && offer->gameObject().activeInHierarchy();
}

}  // namespace

std::optional<OpenOffer> FindOpenOffer() {
    const PopUpManager* manager = PopUpManager::Instance();
    if (!manager)
        return std::nullopt;
    if (const PopUpCollectAll* offer = manager->popUpCollect.get(); IsOpen(offer))
        return OpenOffer{kCollectAllPanelName, offer->ButtonCollectAll.get(),
                         offer->ButtonReject.get()};
    if (const PopUpBoost* offer = manager->popUpBoost.get(); IsOpen(offer))
        return OpenOffer{kBoostPanelName, offer->GetBoostButton.get(), offer->RejectButton.get()};
    if (const PopUpIncrease* offer = manager->popUpIncrease.get(); IsOpen(offer))
        return OpenOffer{kIncreasePanelName, offer->GetIncreaseButton.get(),
                         offer->RejectButton.get()};
    // The plain RefundButton stands in the reject place, though it too gives coins back: once,
    // where the rewarded one gives double.
    if (const PopUpRefund* offer = manager->popUpRefund.get(); IsOpen(offer))
        return OpenOffer{kRefundPanelName, offer->RefundButtonRw.get(), offer->RefundButton.get()};
    return std::nullopt;
}

bool AnswerOpenOffer(bool takeReward) {
    const std::optional<OpenOffer> open = FindOpenOffer();
    if (!open)
        return false;
    Button* button = takeReward ? open->reward : open->reject;
    // An offer whose chosen button is unset gives false, like a click not taken.
    return button && button->Click();
}

}  // namespace hexisle
