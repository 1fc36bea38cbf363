// PopUpRefund: the panel's set-up from a hex and its two payments.
#include "interface/pop_up_refund.hpp"

#include <string>

#include "interface/offers/offer_panel.hpp"
#include "interface/offers/offer_report.hpp"
#include "platform/core/saturating.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "production/resources_manager.hpp"
#include "world/build.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Fills the refund panel from a hex and pays its price back. SetPopUp must run before a click,
// since it stores the price in _hexCost and ties both buttons. The two click handlers differ only
// in the amount and the rewarded flag they hand to Pay, which credits the coins, closes the panel
// and reports the answer.
void PopUpRefund::SetPopUp(Hex& hex) {
    StopClockForOffer(*this);
    _hexCost = hex.costBuildPurchase;
    if (Text* cost = textCost.get()) {
        // Appended, not added: GCC 12 warns falsely about a temporary plus a number (-Wrestrict).
        std::string text(kCostPrefix);
        text += std::to_string(_hexCost);
        cost->SetText(std::move(text));
    }
    if (const Build* building = hex.build.get()) {
        if (Text* name = NameBuild.get())
            name->SetText(building->Name);
        if (Image* icon = IconBuild.get(); icon && !building->Icon.empty())
            icon->SetSprite(building->Icon);
    }
    reward_.Listen(RefundButtonRw.get(), [this] { ClickRefundRw(); });
    plain_.Listen(RefundButton.get(), [this] { ClickRefund(); });
}

void PopUpRefund::OnEnable() {
    ReportOfferShown(OfferKind::Refund);
}

// A price of 50 with a RefundMultiplier of 3 pays 150.
void PopUpRefund::ClickRefundRw(AdButton* /*adButton*/) {
    Pay(_hexCost * RefundMultiplier, true);
}

void PopUpRefund::ClickRefund() {
    Pay(_hexCost, false);
}

// The balance stops at the integer limit instead of wrapping. Without a ResourcesManager nothing
// is credited, yet the offer still closes and reports 0 coins.
void PopUpRefund::Pay(std::int32_t coins, bool rewarded) {
    ResourcesManager* balance = ResourcesManager::Instance();
    if (balance) {
        balance->SetSoftResource(SaturatingAdd(balance->SoftResource(), coins));
        balance->UpdateUISoft();
    }
    CloseOffer(*this);
    ReportOfferAnswered(
        {.kind = OfferKind::Refund, .rewarded = rewarded, .coins = balance ? coins : 0});
}

}  // namespace hexisle
