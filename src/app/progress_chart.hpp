// Progress chart: coins, bought hexes and open regions over game time, each line scaled to its
// own peak, drawn into a pixel image.
#pragma once

#include <vector>

#include "app/pixel_image.hpp"
#include "app/run_recorder.hpp"

namespace hexisle {

struct ChartColours {
    static constexpr Rgb kBackground{255, 255, 255};
    static constexpr Rgb kAxes{60, 60, 60};
    static constexpr Rgb kGrid{225, 225, 225};
    static constexpr Rgb kCoins{230, 160, 20};
    static constexpr Rgb kHexes{40, 120, 220};
    static constexpr Rgb kRegions{40, 170, 80};
};

// The time axis spans the whole run in ten grid bands; a series that never rises stays on the
// bottom line.
[[nodiscard]] PixelImage DrawProgressChart(const std::vector<RunSample>& samples, int width = 800,
                                           int height = 400);

}  // namespace hexisle
