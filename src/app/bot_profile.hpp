// Bot profiles: the kinds of player a headless bot can stand in for, each with the habits that
// make its pace: how often it decides, how long it reads an offer, when it takes a reward.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace hexisle {

enum class BotProfile { Eager, NoAds, Casual };

inline constexpr std::array kBotProfiles{BotProfile::Eager, BotProfile::NoAds, BotProfile::Casual};

[[nodiscard]] std::string_view NameOf(BotProfile profile) noexcept;
// "eager", "no-ads", "casual"; none for anything else.
[[nodiscard]] std::optional<BotProfile> ParseBotProfile(std::string_view name) noexcept;

// How a player answers an offer that stopped the clock.
struct OfferHabit {
    double readMinSeconds = 0.0;  // real seconds the offer is read before a tap, drawn per offer
    double readMaxSeconds = 0.0;
    double rewardChance = 1.0;  // share of offers answered with the reward button
};

// How a player moves between tasks.
struct PlayHabit {
    float decisionGapSeconds = 0.f;  // at least this much game time between two decisions
    float idleChance = 0.f;          // at a decision, stand still instead
    float idleMinSeconds = 0.f;
    float idleMaxSeconds = 0.f;
    int viewSteps = -1;  // targets at most this many cells from the worker; -1: the whole island
};

struct BotHabits {
    OfferHabit offers;
    PlayHabit play;
};

[[nodiscard]] BotHabits HabitsOf(BotProfile profile) noexcept;

}  // namespace hexisle
