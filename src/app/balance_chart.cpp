// Balance chart: each pixel column reads every run's hexes at that minute.
#include "app/balance_chart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hexisle {
namespace {

// Margins in pixels around the plot; an 800 x 400 image leaves x from 48 to 784 and y from 40 to
// 372.
constexpr int kLeft = 48;
constexpr int kRight = 16;
constexpr int kTop = 40;
constexpr int kBottom = 28;
constexpr int kGridBands = 10;
constexpr int kTextScale = 2;
constexpr int kLineThickness = 2;
constexpr int kMarkHeight = 10;
constexpr int kLegendGap = 20;
constexpr Rgb kBackground{255, 255, 255};
constexpr Rgb kAxes{60, 60, 60};
constexpr Rgb kGrid{228, 228, 228};

Rgb Faded(Rgb colour) {
    Rgb faded{};
    // Moves each channel three quarters of the way to white in whole numbers: 60 becomes 60 + 195
    // * 3 / 4 = 206, and 255 stays 255.
    for (std::size_t channel = 0; channel < colour.size(); ++channel)
        faded[channel] =
            static_cast<std::uint8_t>(colour[channel] + (255 - colour[channel]) * 3 / 4);
    return faded;
}

// The last sample at or before the minute; runs that ended earlier hold their last count.
int HexesAt(const BalanceRun& run, double minute) {
    // Zero until the first sample. The early break needs samples in rising time order: with (2, 1)
    // and (5, 3), minute 4 gives 1 and minute 9 gives 3.
    int count = 0;
    for (const auto& [at, hexes] : run.hexes) {
        if (at > minute)
            break;
        count = hexes;
    }
    return count;
}

}  // namespace

// Painted back to front: grid, spreads with their medians, region ticks, axes, then text, so each
// layer stays visible over the one before.
PixelImage DrawBalanceChart(const std::vector<BalanceRun>& runs,
                            const std::vector<std::string>& regions, double minutes, int hexCount,
                            int width, int height) {
    PixelImage image(width, height, kBackground);
    const int left = kLeft;
    // At least one pixel wide however small the image, because the column loop divides by right -
    // left.
    const int right = std::max(left + 1, width - kRight);
    const int top = kTop;
    const int bottom = std::max(top + 1, height - kBottom);
    // Both spans stay above zero, so a run of no minutes or no hexes does not divide by zero.
    const double spanMinutes = std::max(minutes, 1e-9);
    const double spanHexes = std::max(hexCount, 1);
    auto xOf = [&](double minute) {
        return left + static_cast<int>(std::lround(minute / spanMinutes * (right - left)));
    };
    // Image rows grow downwards, so the count is taken off the bottom: with rows 40 to 372, half
    // of the hexes lands on 372 - 166 = 206.
    auto yOf = [&](double hexes) {
        return bottom - static_cast<int>(std::lround(hexes / spanHexes * (bottom - top)));
    };
    for (int band = 0; band <= kGridBands; ++band) {
        // Multiplying before dividing keeps rounding from adding up across bands; the last band
        // falls exactly on the edge.
        const int y = top + (bottom - top) * band / kGridBands;
        const int x = left + (right - left) * band / kGridBands;
        image.DrawLine(left, y, right, y, kGrid);
        image.DrawLine(x, top, x, bottom, kGrid);
    }

    for (std::size_t index = 0; index < kBotProfiles.size(); ++index) {
        std::vector<const BalanceRun*> own;
        for (const BalanceRun& run : runs)
            if (run.profile == kBotProfiles[index])
                own.push_back(&run);
        // Past this point there is at least one count per column for the spread dereferenced
        // below.
        if (own.empty())
            continue;
        const Rgb colour = BalanceColours::kProfiles[index];
        std::vector<std::pair<int, int>> line;
        for (int x = left; x <= right; ++x) {
            // The inverse of xOf: the left column is minute 0 and the right one the full span.
            const double minute = spanMinutes * (x - left) / (right - left);
            std::vector<std::optional<double>> counts;
            counts.reserve(own.size());
            for (const BalanceRun* run : own)
                counts.push_back(HexesAt(*run, minute));
            const Spread spread = SpreadOf(counts);
            // One vertical stroke per column from lowest to highest count fills the band; the
            // median is saved and drawn after the loop, so later columns cannot cover it.
            image.DrawLine(x, yOf(*spread.low), x, yOf(*spread.high), Faded(colour));
            line.emplace_back(x, yOf(*spread.median));
        }
        for (std::size_t point = 1; point < line.size(); ++point)
            image.DrawLine(line[point - 1].first, line[point - 1].second, line[point].first,
                           line[point].second, colour, kLineThickness);
    }
    // Drawn over every band, so no profile's marks hide under another's spread.
    for (std::size_t index = 0; index < kBotProfiles.size(); ++index) {
        // Rows are built from this profile's runs alone, and only its own byProfile entry is read.
        std::vector<BalanceRun> own;
        for (const BalanceRun& run : runs)
            if (run.profile == kBotProfiles[index])
                own.push_back(run);
        const Rgb colour = BalanceColours::kProfiles[index];
        for (const BalanceRow& row : BalanceRows(own, regions)) {
            const Spread& spread = row.byProfile[index];
            // rfind from position 0 is a prefix test. A region without a median opening time gets
            // no tick.
            if (row.key.rfind("regionOpened:", 0) != 0 || !spread.median)
                continue;
            const int x = xOf(*spread.median);
            // Each profile has its own tier, so ticks at the same minute do not overlap: with
            // bottom at 372, the first spans 362 to 370 and the second 352 to 360.
            const int markTop = bottom - kMarkHeight * static_cast<int>(index + 1);
            image.DrawLine(x, markTop, x, markTop + kMarkHeight - 2, colour, kLineThickness);
        }
    }
    image.DrawLine(left, bottom, right, bottom, kAxes);
    image.DrawLine(left, top, left, bottom, kAxes);

    int legendX = left;
    for (std::size_t index = 0; index < kBotProfiles.size(); ++index)
        legendX += image.DrawText(legendX, 8, std::string(NameOf(kBotProfiles[index])),
                                  BalanceColours::kProfiles[index], kTextScale) +
                   kLegendGap;
    image.DrawText(legendX, 8, "hexes bought; ticks: regions opened", kAxes, kTextScale);
    char label[32];
    std::snprintf(label, sizeof label, "%.0f min", minutes);
    // Shifted left by its own width so the label ends at the plot's right edge.
    image.DrawText(right - PixelImage::TextWidth(label, kTextScale), bottom + 6, label, kAxes,
                   kTextScale);
    image.DrawText(left, bottom + 6, "0", kAxes, kTextScale);
    image.DrawText(4, top, std::to_string(hexCount), kAxes, kTextScale);
    return image;
}

}  // namespace hexisle
