// PopUpBoost: the offer of faster production on every generator for a while.
#pragma once

#include "interface/offers/timed_bonus_offer.hpp"

namespace hexisle {

class AdButton;

// Taking it divides the production period of the generators found at opening by TimeDivider
// until the boost runs out; refusing sets them back to normal speed.
class PopUpBoost : public TimedBonusOffer {
  public:
    static constexpr float kDefaultTimeDivider = 3.f;

    // Designer-set.
    float TimeDivider = kDefaultTimeDivider;
    Ref<Button> GetBoostButton;  // the reward button

    // The advertisement button, when the scene ties one, is not needed here.
    void GetBoostClick(AdButton* adButton = nullptr);
    // Refused (nextTime true) or run out (false): every generator found at opening back to
    // normal speed.
    void BoostOff(bool nextTime);

    void OnEnable() override;
};

}  // namespace hexisle
