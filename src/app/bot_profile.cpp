// Bot profiles: names and the habits of each.
#include "app/bot_profile.hpp"

namespace hexisle {
namespace {

struct Named {
    BotProfile profile;
    std::string_view name;
};

constexpr std::array<Named, kBotProfiles.size()> kNames{{
    {BotProfile::Eager, "eager"},
    {BotProfile::NoAds, "no-ads"},
    {BotProfile::Casual, "casual"},
}};

}  // namespace

std::string_view NameOf(BotProfile profile) noexcept {
    for (const Named& entry : kNames)
        if (entry.profile == profile)
            return entry.name;
    return {};
}

std::optional<BotProfile> ParseBotProfile(std::string_view name) noexcept {
    for (const Named& entry : kNames)
        if (entry.name == name)
            return entry.profile;
    return std::nullopt;
}

BotHabits HabitsOf(BotProfile profile) noexcept {
    BotHabits habits;
    switch (profile) {
        case BotProfile::Eager:
            break;
        case BotProfile::NoAds:
            habits.offers.rewardChance = 0.0;
            break;
        case BotProfile::Casual:
            // A person on a phone: reads before tapping, thinks between moves, looks away now and
            // then, and only goes for what is on screen around the worker.
            habits.offers = {.readMinSeconds = 2.0, .readMaxSeconds = 4.0, .rewardChance = 0.5};
            habits.play = {.decisionGapSeconds = 2.f,
                           .idleChance = 0.1f,
                           .idleMinSeconds = 3.f,
                           .idleMaxSeconds = 10.f,
                           .viewSteps = 8};
            break;
    }
    return habits;
}

}  // namespace hexisle
