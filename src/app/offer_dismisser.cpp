// Offer dismissal: the refusal buttons of the timed offers, collect-all and the refund offer.
#include "app/offer_dismisser.hpp"

#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/timed_bonus_offer.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {

// Clicks the refusal button of each collected offer that is active in the hierarchy, and reports
// whether a click counted. The first call gathers the buttons from the three kinds of pop-up;
// later calls reuse that list.
bool OfferDismisser::DismissOpenOffers(World& world) {
    // The flag is set even if the search finds nothing, so the first call must come after the
    // pop-ups exist.
    if (!found_) {
        found_ = true;
        for (TimedBonusOffer* offer : world.FindObjectsOfType<TimedBonusOffer>(true))
            plainButtons_.emplace_back(offer->RejectButton);
        for (PopUpCollectAll* collect : world.FindObjectsOfType<PopUpCollectAll>(true))
            plainButtons_.emplace_back(collect->ButtonReject);
        for (PopUpRefund* refund : world.FindObjectsOfType<PopUpRefund>(true))
            plainButtons_.emplace_back(refund->RefundButton);
    }
    bool dismissed = false;
    // Click stands left of the `||`, so one counted click does not keep the remaining buttons from
    // being clicked.
    for (const Ref<Button>& plain : plainButtons_)
        if (Button* button = plain.get(); button && button->gameObject().activeInHierarchy())
            dismissed = button->Click() || dismissed;
    return dismissed;
}

}  // namespace hexisle
