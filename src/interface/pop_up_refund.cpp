// PopUpRefund: the panel's set-up from a hex and its two payments.
#include "interface/pop_up_refund.hpp"

#include <string>

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "production/build.hpp"
#include "production/resources_manager.hpp"
#include "world/hex.hpp"

namespace hexisle {

void PopUpRefund::SetPopUp(Hex& hex) {
    world().clock().SetTimeScale(0.f);
    _hexCost = hex.costBuildPurchase;
    if (Text* cost = textCost.get())
        cost->SetText(std::string(kCostPrefix) + std::to_string(_hexCost));
    if (const Build* building = hex.build.get()) {
        if (Text* name = NameBuild.get())
            name->SetText(building->Name);
        if (Image* icon = IconBuild.get(); icon && !building->Icon.empty())
            icon->SetSprite(building->Icon);
    }
    const Ref<PopUpRefund> self(this);
    if (Button* reward = RefundButtonRw.get()) {
        reward->RemoveAllListeners();
        reward->AddListener([self] {
            if (PopUpRefund* offer = self.get())
                offer->ClickRefundRw();
        });
    }
    if (Button* plain = RefundButton.get()) {
        plain->RemoveAllListeners();
        plain->AddListener([self] {
            if (PopUpRefund* offer = self.get())
                offer->ClickRefund();
        });
    }
}

void PopUpRefund::ClickRefundRw(AdButton* /*adButton*/) {
    Pay(_hexCost * RefundMultiplier);
}

void PopUpRefund::ClickRefund() {
    Pay(_hexCost);
}

void PopUpRefund::Pay(std::int32_t coins) {
    if (ResourcesManager* balance = ResourcesManager::Instance()) {
        balance->SetSoftResource(balance->SoftResource() + coins);
        balance->UpdateUISoft();
    }
    world().clock().SetTimeScale(1.f);
    gameObject().SetActive(false);
}

}  // namespace hexisle
