// Headless runs: the bot playing for a span of game time, and the control protocol over two
// streams; frames of a fixed 1/60 s, stepped as fast as the machine allows.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "app/bot_profile.hpp"
#include "app/run_recorder.hpp"
#include "app/run_summary.hpp"

namespace hexisle {

class ProgressBar;
class World;

inline constexpr float kHeadlessFrameSeconds = 1.f / 60.f;

struct BotRun {
    RunSummary summary;
    std::vector<RunSample> samples;
};

struct BotRunSettings {
    double minutes = 15.0;
    BotProfile profile = BotProfile::Eager;
    std::uint32_t seed = 0;                  // of the bot's habits
    ProgressBar* progress = nullptr;         // may be null
    std::function<void(int)> onMinute = {};  // with each whole game minute played; may be empty
};

// Steps the world with the bot at the stick until `minutes` of game time have passed since the
// call (or the world quits). The first run's consent window is accepted when it shows, so a
// fresh store plays.
[[nodiscard]] BotRun PlayBot(World& world, float cellSize, const BotRunSettings& settings);
[[nodiscard]] BotRun PlayBot(World& world, float cellSize, double minutes,
                             ProgressBar* progress = nullptr);

// Answers each line of `requests` on `answers` until quit or the end of the input; returns the
// number of requests handled.
int RunControl(World& world, float cellSize, std::istream& requests, std::ostream& answers);

}  // namespace hexisle
