// OfferAnswerer: how the bot answers an offer that stopped the game clock: the reward button when
// a rewarded advertisement is loaded and the reward pays more than the plain button, else the
// plain button; never leaving the clock stopped for more than a few real seconds.
#pragma once

#include <string_view>

#include "platform/scene/ref.hpp"

namespace hexisle {

class PopUpManager;
class World;

enum class OfferReply { Wait, Reward, Plain };

struct OfferMoment {
    bool adReady = false;         // a rewarded advertisement is loaded and none is showing
    bool rewardPaysMore = false;  // the reward gives more than the plain button does
    bool rewardTried = false;     // the reward button was tapped for this opening already
    double secondsOpen = 0.0;     // real time since this opening was first seen
};

// The reward once, while an advertisement can be had and it is worth it; the plain button
// otherwise, and always once `fallbackSeconds` have passed with the offer still open.
[[nodiscard]] OfferReply ChooseOfferReply(const OfferMoment& moment,
                                          double fallbackSeconds) noexcept;

// Contract:
// - Call Answer on frames the clock stands still; it taps at most one button a frame.
// - The pop-up manager is looked up at most once a real second until found, then kept: no scene
//   search per paused frame.
class OfferAnswerer {
  public:
    static constexpr double kFallbackSeconds = 3.0;

    explicit OfferAnswerer(double fallbackSeconds = kFallbackSeconds)
        : fallbackSeconds_(fallbackSeconds) {}

    // True when a button was tapped and counted.
    bool Answer(World& world);

  private:
    [[nodiscard]] static bool RewardedAdReady(World& world);

    double fallbackSeconds_;
    Ref<PopUpManager> manager_;
    double nextFind_ = 0.0;
    std::string_view panel_;  // the opening being answered; empty while none is open
    double openedAt_ = 0.0;
    bool rewardTried_ = false;
};

}  // namespace hexisle
