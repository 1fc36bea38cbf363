// Tying a reward button to the rewarded advertisement, as the scene ties it.
#pragma once

namespace hexisle {

class AdButton;
class Button;

// The button gets an AdButton (its own if it has one) and, at each click, asks the registered
// VideoAd to show a rewarded advertisement for it. The offer's own reward still comes from its
// own listener at once: nothing waits for the advertisement.
AdButton& TieToRewardedAd(Button& button);

}  // namespace hexisle
