// Answering the offer that is open, as a player's tap would: for scripted play (the bot, the
// control protocol), which must not leave the clock stopped under an offer.
#pragma once

#include <optional>
#include <string_view>

namespace hexisle {

class Button;

struct OpenOffer {
    std::string_view panel;  // the panel's object name, e.g. "PopUpCollectAll"
    Button* reward = nullptr;
    Button* reject = nullptr;
};

// The open offer panel of the registered pop-up manager; none while no offer is open.
[[nodiscard]] std::optional<OpenOffer> FindOpenOffer();
// Taps the open offer's reward or reject button; false when no offer is open or the tap was not
// taken.
bool AnswerOpenOffer(bool takeReward);

}  // namespace hexisle
