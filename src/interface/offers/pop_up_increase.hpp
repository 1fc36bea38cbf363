// PopUpIncrease: the offer of a multiplied income from every building stock for a while.
#pragma once

#include <cstdint>
#include <string_view>

#include "interface/offers/timed_bonus_offer.hpp"

namespace hexisle {

class AdButton;

// Taking it multiplies what the stocks found at opening pay by CoinsMultip until the increase
// runs out (OnChangeBoost tells the building effects); refusing sets them back to 1.
class PopUpIncrease : public TimedBonusOffer {
  public:
    static constexpr std::int32_t kDefaultCoinsMultip = 3;
    static constexpr std::string_view kButtonLog = "Button = ";
    static constexpr std::string_view kNoButton = "null";

    // Designer-set.
    std::int32_t CoinsMultip = kDefaultCoinsMultip;
    Ref<Button> GetIncreaseButton;  // the reward button

    // The advertisement button, when the scene ties one, is not needed here.
    void GetIncreaseClick(AdButton* adButton = nullptr);
    // Refused (nextTime true) or run out (false): every stock found at opening back to 1.
    void IncreaseOff(bool nextTime);

    void OnEnable() override;
};

}  // namespace hexisle
