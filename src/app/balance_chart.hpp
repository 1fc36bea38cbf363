// Balance chart: hexes bought over game time, one line per bot profile (the median over its
// seeds) over a band of its spread, with each profile's median region openings marked.
#pragma once

#include <string>
#include <vector>

#include "app/balance_figures.hpp"
#include "app/pixel_image.hpp"

namespace hexisle {

struct BalanceColours {
    static constexpr std::array<Rgb, kBotProfiles.size()> kProfiles{
        Rgb{230, 120, 20}, Rgb{40, 110, 220}, Rgb{30, 160, 70}};
};

// Spans `minutes` on the time axis and `hexCount` on the hex axis.
[[nodiscard]] PixelImage DrawBalanceChart(const std::vector<BalanceRun>& runs,
                                          const std::vector<std::string>& regions, double minutes,
                                          int hexCount, int width = 1000, int height = 500);

}  // namespace hexisle
