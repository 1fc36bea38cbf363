// DelayFalseScreen: the wait and the hiding.
#include "interface/startup/delay_false_screen.hpp"

#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle {

void DelayFalseScreen::OnEnable() {
    StopRoutine(hiding_);
    hiding_ = StartRoutine(HideLater());
}

Routine DelayFalseScreen::HideLater() {
    co_await Wait::Seconds(DelayTime);
    gameObject().SetActive(false);
}

}  // namespace hexisle
