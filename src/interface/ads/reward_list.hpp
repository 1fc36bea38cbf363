// RewardList: whether the advertisement of one rewarded button has paid its reward.
#pragma once

#include "interface/ads/ad_button.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

struct RewardList {
    Ref<AdButton> adButton;
    bool Value = false;
};

}  // namespace hexisle
