// ProgressBar: one self-rewriting line on a terminal with the run's game minutes, hexes and
// coins; silent when the stream is not a terminal.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace hexisle {

struct ProgressLine {
    double minutes = 0.0;
    double totalMinutes = 0.0;
    int hexesOwned = 0;
    int hexCount = 0;
    std::int32_t coins = 0;
};

// "[#####.....]  12.0/90 min  hexes 14/96  coins 230"
[[nodiscard]] std::string FormatProgress(const ProgressLine& line, int barWidth = 30);

class ProgressBar {
  public:
    static constexpr std::chrono::milliseconds kRedrawEvery{100};

    // Enabled only when `stream` is a terminal.
    explicit ProgressBar(std::FILE* stream);
    ProgressBar(std::FILE* stream, bool enabled) : stream_(stream), enabled_(enabled) {}

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    // True when enabled and kRedrawEvery of real time has passed since the last line, so callers
    // gather the numbers only when they are shown.
    [[nodiscard]] bool Due() const;
    void Draw(const ProgressLine& line);
    // Any one-line text in place of the run's numbers.
    void DrawText(const std::string& text);
    // Ends the line so what follows starts on its own.
    void Finish();

  private:
    std::FILE* stream_;
    bool enabled_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace hexisle
