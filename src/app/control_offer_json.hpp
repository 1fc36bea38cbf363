// The bonus offers in the control protocol's state: the offer that holds the clock, with its
// texts as shown and its buttons' tap paths, and the bonuses that run with their countdowns.
#pragma once

#include <string_view>

#include "platform/json/json.hpp"

namespace hexisle {

class World;

inline constexpr std::string_view kCollectAllKind = "collectAll";
inline constexpr std::string_view kBoostKind = "boost";
inline constexpr std::string_view kIncreaseKind = "increase";
inline constexpr std::string_view kRefundKind = "refund";

// Null while no offer is open, else {"kind", "panel", "texts": {path under the panel: text},
// "buttons": {"reward", "plain"}} and what the kind pays: collect-all "worth" (the plain
// payout; the reward pays twice that), boost and increase "seconds" (the offered length),
// refund "price" and "multiplier" (the reward pays price times multiplier).
[[nodiscard]] Json OpenOfferJson();

// [{"kind", "seconds" (the bonus's whole length), "remaining", "tab" (the tab's text)}] for the
// boost and then the increase, each while it runs.
[[nodiscard]] Json RunningBonusesJson();

// Null while no advertisement covers the screen, else {"format", "secondsLeft"} until it closes
// by itself (real time: it runs on while an offer holds the clock).
[[nodiscard]] Json ShowingAdJson(const World& world);

}  // namespace hexisle
