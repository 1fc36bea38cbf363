// PopUpBoost: opening, taking and ending the boost.
#include "interface/offers/pop_up_boost.hpp"

#include "interface/offers/offer_panel.hpp"
#include "interface/offers/offer_report.hpp"
#include "interface/pop_up_manager.hpp"
#include "production/auto_mining.hpp"

namespace hexisle {

void PopUpBoost::OnEnable() {
    Offer(
        GetBoostButton.get(), [this] { GetBoostClick(); }, [this] { BoostOff(true); });
    ReportOfferShown(OfferKind::Boost);
}

void PopUpBoost::GetBoostClick(AdButton* /*adButton*/) {
    std::int32_t boosted = 0;
    ForEachFound<AutoMining>([this, &boosted](AutoMining& generator) {
        generator.timeDivider = TimeDivider;
        ++boosted;
    });
    CloseOffer(*this);
    if (PopUpManager* offers = Manager())
        offers->BoostStart(NextBoostTime);
    ReportOfferAnswered({.kind = OfferKind::Boost,
                         .rewarded = true,
                         .bonusSeconds = NextBoostTime,
                         .buildings = boosted});
    TakeTableLength();
}

void PopUpBoost::BoostOff(bool nextTime) {
    LengthenIfRefused(nextTime);
    ForEachFound<AutoMining>([](AutoMining& generator) { generator.timeDivider = 1.f; });
    CloseOffer(*this);
    // Only a refusal lengthens the next offer; the end of a running boost is no answer.
    if (nextTime)
        ReportOfferAnswered({.kind = OfferKind::Boost, .rewarded = false});
}

}  // namespace hexisle
