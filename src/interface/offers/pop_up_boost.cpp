// PopUpBoost: opening, taking and ending the boost.
#include "interface/offers/pop_up_boost.hpp"

#include "interface/offers/offer_panel.hpp"
#include "interface/pop_up_manager.hpp"
#include "production/auto_mining.hpp"

namespace hexisle {

void PopUpBoost::OnEnable() {
    Offer(
        GetBoostButton.get(), [this] { GetBoostClick(); }, [this] { BoostOff(true); });
}

void PopUpBoost::GetBoostClick(AdButton* /*adButton*/) {
    ForEachFound<AutoMining>(
        [this](AutoMining& generator) { generator.timeDivider = TimeDivider; });
    CloseOffer(*this);
    if (PopUpManager* offers = Manager())
        offers->BoostStart(NextBoostTime);
    TakeTableLength();
}

void PopUpBoost::BoostOff(bool nextTime) {
    LengthenIfRefused(nextTime);
    ForEachFound<AutoMining>([](AutoMining& generator) { generator.timeDivider = 1.f; });
    CloseOffer(*this);
}

}  // namespace hexisle
