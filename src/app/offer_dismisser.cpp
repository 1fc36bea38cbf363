// Offer dismissal: the refusal buttons of the timed offers, collect-all and the refund offer.
#include "app/offer_dismisser.hpp"

#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/timed_bonus_offer.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {
namespace {

bool ClickIfShown(Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->Click();
}

}  // namespace

bool DismissOpenOffers(World& world) {
    bool dismissed = false;
    for (TimedBonusOffer* offer : world.FindObjectsOfType<TimedBonusOffer>())
        if (offer->isActiveAndEnabled())
            dismissed = ClickIfShown(offer->RejectButton.get()) || dismissed;
    for (PopUpCollectAll* collect : world.FindObjectsOfType<PopUpCollectAll>())
        if (collect->isActiveAndEnabled())
            dismissed = ClickIfShown(collect->ButtonReject.get()) || dismissed;
    for (PopUpRefund* refund : world.FindObjectsOfType<PopUpRefund>())
        if (refund->isActiveAndEnabled())
            dismissed = ClickIfShown(refund->RefundButton.get()) || dismissed;
    return dismissed;
}

}  // namespace hexisle
