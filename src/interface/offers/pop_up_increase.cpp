// PopUpIncrease: opening, taking and ending the increase.
#include "interface/offers/pop_up_increase.hpp"

#include <string>

#include "interface/offers/offer_panel.hpp"
#include "interface/offers/offer_report.hpp"
#include "interface/pop_up_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "production/build_inventory.hpp"

namespace hexisle {

// Ties the two buttons to callbacks on enabling; each way out sets ResMultip on the stocks found
// at that opening, then closes the panel. IncreaseOff serves two callers: the refusing button with
// nextTime true, and the manager's countdown with false, long after the panel has closed.
void PopUpIncrease::OnEnable() {
    const Button* reward = GetIncreaseButton.get();
    Log::Error(
        std::string(kButtonLog) + (reward ? reward->DescribeForLog() : std::string(kNoButton)),
        this);
    Offer(
        GetIncreaseButton.get(), [this] { GetIncreaseClick(); }, [this] { IncreaseOff(true); });
    ReportOfferShown(OfferKind::Increase);
}

void PopUpIncrease::GetIncreaseClick(AdButton* /*adButton*/) {
    std::int32_t increased = 0;
    ForEachFound<BuildInventory>([this, &increased](BuildInventory& stock) {
        stock.ResMultip = CoinsMultip;
        ++increased;
    });
    CloseOffer(*this);
    // NextBoostTime is read here and in the report before TakeTableLength overwrites it, so both
    // carry the offered length.
    if (PopUpManager* offers = Manager())
        offers->IncreaseStart(NextBoostTime);
    ReportOfferAnswered({.kind = OfferKind::Increase,
                         .rewarded = true,
                         .bonusSeconds = NextBoostTime,
                         .buildings = increased});
    // Drops what refusals had added: an offer grown from 60 to 120 s starts again from the table.
    TakeTableLength();
}

void PopUpIncrease::IncreaseOff(bool nextTime) {
    LengthenIfRefused(nextTime);
    ForEachFound<BuildInventory>([](BuildInventory& stock) { stock.ResMultip = 1; });
    CloseOffer(*this);
    // Only a refusal lengthens the next offer; the end of a running increase is no answer.
    if (nextTime)
        ReportOfferAnswered({.kind = OfferKind::Increase, .rewarded = false});
}

}  // namespace hexisle
