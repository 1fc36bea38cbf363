// ProgressBar: carriage return and a cleared line per redraw.
#include "app/progress_bar.hpp"

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace hexisle {

// Builds the line as text and repaints it in place on a terminal. Callers ask Due first, then
// Draw, and call Finish once before other output. A disabled bar ignores all of these.
std::string FormatProgress(const ProgressLine& line, int barWidth) {
    const double fraction =
        line.totalMinutes > 0.0 ? std::clamp(line.minutes / line.totalMinutes, 0.0, 1.0) : 0.0;
    // The fraction is clamped, so neither count of characters can be negative for a bar width of 0
    // or more. 12 of 90 minutes at width 30 gives 4 marks and 26 dots.
    const int filled = static_cast<int>(std::lround(fraction * barWidth));
    // Appended piece by piece: GCC 12 warns falsely about `"[" + std::string(...)`.
    std::string text;
    text.reserve(static_cast<std::size_t>(barWidth) + 64);
    text += '[';
    text.append(static_cast<std::size_t>(filled), '#');
    text.append(static_cast<std::size_t>(barWidth - filled), '.');
    text += ']';
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, " %6.1f/%.0f min  hexes %d/%d  coins %d", line.minutes,
                  line.totalMinutes, line.hexesOwned, line.hexCount, line.coins);
    text += numbers;
    return text;
}

ProgressBar::ProgressBar(std::FILE* stream)
    : ProgressBar(stream, stream && isatty(fileno(stream)) == 1) {}

bool ProgressBar::Due() const {
    return enabled_ && (!drawn_ || std::chrono::steady_clock::now() - lastDraw_ >= kRedrawEvery);
}

void ProgressBar::Draw(const ProgressLine& line) {
    if (enabled_)
        DrawText(FormatProgress(line));
}

void ProgressBar::DrawText(const std::string& text) {
    if (!enabled_)
        return;
    lastDraw_ = std::chrono::steady_clock::now();
    drawn_ = true;
    // Erasing the line keeps the tail of a longer text from showing behind a shorter one. Without
    // a newline the text could sit in the buffer, hence the flush.
    std::fprintf(stream_, "\r\033[2K%s", text.c_str());
    std::fflush(stream_);
}

void ProgressBar::Finish() {
    if (!enabled_ || !drawn_)
        return;
    std::fputc('\n', stream_);
    std::fflush(stream_);
    // Makes a second Finish do nothing and the next Due true at once.
    drawn_ = false;
}

}  // namespace hexisle
