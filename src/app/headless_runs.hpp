// Headless runs: the bot playing for a span of game time, and the control protocol over two
// streams; frames of a fixed 1/60 s, stepped as fast as the machine allows.
#pragma once

#include <iosfwd>
#include <vector>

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

// Steps the world with the bot at the stick until `minutes` of game time have passed since the
// call (or the world quits); `progress` may be null. The first run's consent window is
// accepted when it shows, so a fresh store plays.
[[nodiscard]] BotRun PlayBot(World& world, float cellSize, double minutes,
                             ProgressBar* progress = nullptr);

// Answers each line of `requests` on `answers` until quit or the end of the input; returns the
// number of requests handled.
int RunControl(World& world, float cellSize, std::istream& requests, std::ostream& answers);

}  // namespace hexisle
