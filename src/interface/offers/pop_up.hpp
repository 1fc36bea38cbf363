// PopUp: the countdown of one running bonus and the tab that shows it.
#pragma once

#include "interface/offers/tab_boost.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

struct PopUp {
    Ref<TabBoost> Tab;
    float Timer = 0.f;  // seconds elapsed
    float Time = 0.f;   // seconds the bonus lasts
    bool IsActive = false;
};

}  // namespace hexisle
