// BotDice: the bot's own random draws, apart from the game's shared source so that a profile's
// habits never shift the game's own draws; the same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace hexisle {

class BotDice {
  public:
    explicit BotDice(std::uint32_t seed = 0) : engine_(seed) {}

    // In [0, 1), from the top 24 bits, so the result does not depend on the library's
    // distributions.
    [[nodiscard]] double Unit() { return static_cast<double>(engine_() >> 8) / 16777216.0; }
    [[nodiscard]] double Between(double low, double high) { return low + (high - low) * Unit(); }
    [[nodiscard]] bool Chance(double probability) { return Unit() < probability; }

  private:
    std::mt19937 engine_;
};

}  // namespace hexisle
