// PopUpRefund: the offer that pays a new converter's or shop's price back, once or multiplied.
#pragma once

#include <cstdint>
#include <string_view>

#include "interface/offers/offer_button_listener.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class AdButton;
class Button;
class Hex;
class Image;
class Text;

// Contract: setting the offer up stops the game clock; either button pays, refreshes the coin
// display, starts the clock again and closes the panel (this component's scene object). Each
// set-up replaces its own listeners on the buttons and leaves those of others.
class PopUpRefund : public Behaviour {
  public:
    static constexpr std::string_view kCostPrefix = "+";

    // Designer-set.
    Ref<Text> textCost;
    Ref<Text> NameBuild;
    Ref<Image> IconBuild;
    std::int32_t RefundMultiplier = 0;
    Ref<Button> RefundButtonRw;  // the reward button
    Ref<Button> RefundButton;

    void SetPopUp(Hex& hex);
    // The advertisement button, when the scene ties one, is not needed here.
    void ClickRefundRw(AdButton* adButton = nullptr);
    void ClickRefund();

    [[nodiscard]] std::int32_t hexCost() const noexcept { return _hexCost; }

    void OnEnable() override;

  private:
    void Pay(std::int32_t coins, bool rewarded);

    std::int32_t _hexCost = 0;
    OfferButtonListener reward_;
    OfferButtonListener plain_;
};

}  // namespace hexisle
