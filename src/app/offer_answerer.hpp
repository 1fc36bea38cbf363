// OfferAnswerer: how the bot answers an offer that stopped the game clock: the reward button when
// a rewarded advertisement is loaded and the reward pays more than the plain button, else the
// plain button; never leaving the clock stopped for more than a few real seconds.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/bot_dice.hpp"
#include "app/bot_profile.hpp"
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
// - With a habit, each opening is read for a drawn number of real seconds before any tap, and
//   the reward is wanted only for a drawn share of openings; the fallback counts from the end
//   of the reading.
class OfferAnswerer {
  public:
    static constexpr double kFallbackSeconds = 3.0;

    explicit OfferAnswerer(double fallbackSeconds = kFallbackSeconds)
        : fallbackSeconds_(fallbackSeconds) {}
    OfferAnswerer(const OfferHabit& habit, std::uint32_t seed,
                  double fallbackSeconds = kFallbackSeconds)
        : fallbackSeconds_(fallbackSeconds), habit_(habit), dice_(seed) {}

    // True when a button was tapped and counted.
    bool Answer(World& world);

  private:
    [[nodiscard]] static bool RewardedAdReady(World& world);

    double fallbackSeconds_;
    OfferHabit habit_{};
    BotDice dice_;
    Ref<PopUpManager> manager_;
    double nextFind_ = 0.0;
    std::string_view panel_;  // the opening being answered; empty while none is open
    double openedAt_ = 0.0;
    bool rewardTried_ = false;
    double readSeconds_ = 0.0;
    bool rewardWanted_ = true;
};

}  // namespace hexisle
