// PopUpIncrease: opening, taking and ending the increase.
#include "interface/offers/pop_up_increase.hpp"

#include <string>

#include "interface/offers/offer_panel.hpp"
#include "interface/pop_up_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "production/build_inventory.hpp"

namespace hexisle {

void PopUpIncrease::OnEnable() {
    const Button* reward = GetIncreaseButton.get();
    Log::Error(
        std::string(kButtonLog) + (reward ? reward->DescribeForLog() : std::string(kNoButton)),
        this);
    Offer(
        GetIncreaseButton.get(), [this] { GetIncreaseClick(); }, [this] { IncreaseOff(true); });
}

void PopUpIncrease::GetIncreaseClick(AdButton* /*adButton*/) {
    ForEachFound<BuildInventory>([this](BuildInventory& stock) { stock.ResMultip = CoinsMultip; });
    CloseOffer(*this);
    if (PopUpManager* offers = Manager())
        offers->IncreaseStart(NextBoostTime);
    TakeTableLength();
}

void PopUpIncrease::IncreaseOff(bool nextTime) {
    LengthenIfRefused(nextTime);
    ForEachFound<BuildInventory>([](BuildInventory& stock) { stock.ResMultip = 1; });
    CloseOffer(*this);
}

}  // namespace hexisle
