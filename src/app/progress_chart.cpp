// Progress chart: plot area with a margin, a grid of ten bands, three polylines.
#include "app/progress_chart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace hexisle {
namespace {

// Draws a run's samples as three lines over a shared time axis. The grid and axes come first so
// the lines lie on top, then each series is plotted against its own peak and named in the legend,
// and the time labels come last. Heights of different lines therefore cannot be compared without
// the peaks in the legend.
constexpr int kMargin = 24;
constexpr int kGridBands = 10;
constexpr int kLineThickness = 2;
constexpr int kTextScale = 2;
constexpr int kLegendY = 4;
constexpr int kLegendGap = 16;
constexpr int kAxisLabelGap = 4;

}  // namespace

PixelImage DrawProgressChart(const std::vector<RunSample>& samples, int width, int height) {
    PixelImage image(width, height, ChartColours::kBackground);
    const int left = kMargin;
    // Keeps the plot area at least one pixel wide, even for an image narrower than its two
    // margins.
    const int right = std::max(left + 1, width - kMargin);
    const int top = kMargin;
    const int bottom = std::max(top + 1, height - kMargin);
    for (int band = 0; band <= kGridBands; ++band) {
        // Multiplying before dividing keeps rounding from adding up: at width 800 band 1 falls on
        // x = 24 + 752 / 10 = 99, and band 10 exactly on the right edge.
        const int y = top + (bottom - top) * band / kGridBands;
        const int x = left + (right - left) * band / kGridBands;
        image.DrawLine(left, y, right, y, ChartColours::kGrid);
        image.DrawLine(x, top, x, bottom, ChartColours::kGrid);
    }
    image.DrawLine(left, bottom, right, bottom, ChartColours::kAxes);
    image.DrawLine(left, top, left, bottom, ChartColours::kAxes);
    if (samples.empty())
        return image;

    // The last sample sets the end of the axis, so samples must be in time order. The tiny minimum
    // prevents a division by zero when the only sample is at minute 0.
    const double lastMinute = std::max(samples.back().minutes, 1e-9);
    auto plot = [&](const std::function<double(const RunSample&)>& value, Rgb colour) {
        double peak = 0.0;
        for (const RunSample& sample : samples)
            peak = std::max(peak, value(sample));
        auto toPixel = [&](const RunSample& sample) {
            const double fx = sample.minutes / lastMinute;
            const double fy = peak > 0.0 ? value(sample) / peak : 0.0;
            // Rows grow downward, so the height is subtracted. At height 400 the area runs from 24
            // to 376, and half the peak lands on 376 - 176 = 200.
            return std::pair{left + static_cast<int>(std::lround(fx * (right - left))),
                             bottom - static_cast<int>(std::lround(fy * (bottom - top)))};
        };
        // Starting at the first sample makes the first segment a single point, so a run with one
        // sample still shows a dot.
        auto [x0, y0] = toPixel(samples.front());
        for (const RunSample& sample : samples) {
            const auto [x1, y1] = toPixel(sample);
            image.DrawLine(x0, y0, x1, y1, colour, kLineThickness);
            x0 = x1;
            y0 = y1;
        }
    };
    struct Series {
        const char* name;
        double (*value)(const RunSample&);
        Rgb colour;
    };
    const Series series[] = {
        {"coins", [](const RunSample& s) { return static_cast<double>(s.coins); },
         ChartColours::kCoins},
        {"hexes bought", [](const RunSample& s) { return static_cast<double>(s.hexesBought); },
         ChartColours::kHexes},
        {"regions open", [](const RunSample& s) { return static_cast<double>(s.regionsOpen); },
         ChartColours::kRegions},
    };
    // The legend names each line with the peak it is scaled to.
    int legendX = left;
    for (const Series& line : series) {
        plot(line.value, line.colour);
        // Found again here because plot keeps its peak to itself; both must use the same rule or
        // the legend would name a wrong scale.
        double peak = 0.0;
        for (const RunSample& sample : samples)
            peak = std::max(peak, line.value(sample));
        const std::string label = std::string(line.name) + " (top " +
                                  std::to_string(static_cast<long long>(std::lround(peak))) + ")";
        // DrawText returns the width drawn, which places the next label after this one whatever
        // its length.
        legendX += image.DrawText(legendX, kLegendY, label, line.colour, kTextScale) + kLegendGap;
    }
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%.1f min", lastMinute);
    image.DrawText(right - PixelImage::TextWidth(minutes, kTextScale), bottom + kAxisLabelGap,
                   minutes, ChartColours::kAxes, kTextScale);
    image.DrawText(left, bottom + kAxisLabelGap, "0", ChartColours::kAxes, kTextScale);
    return image;
}

}  // namespace hexisle
