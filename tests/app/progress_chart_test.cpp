// Tests of the pixel buffer, its lines and PNG file, and the progress chart drawn into it.
#include "app/progress_chart.hpp"

#include <cstddef>
#include <filesystem>

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace hexisle {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{200, 0, 0};

TEST(PixelImage, LinesCoverBothEndsAndClipAtTheBorder) {
    PixelImage image(20, 10, kWhite);
    image.DrawLine(2, 8, 17, 1, kRed);
    EXPECT_EQ(image.At(2, 8), kRed);
    EXPECT_EQ(image.At(17, 1), kRed);
    EXPECT_EQ(image.At(10, 8), kWhite);
    image.DrawLine(-50, 5, 50, 5, kRed, 3);  // far outside on both sides
    for (int x = 0; x < 20; ++x)
        for (int y = 4; y <= 6; ++y)
            EXPECT_EQ(image.At(x, y), kRed) << x << "," << y;
    EXPECT_THROW((void)image.At(20, 0), std::out_of_range);
    EXPECT_THROW(PixelImage(0, 5, kWhite), std::invalid_argument);
}

TEST(PixelImage, WritesAPngThatReadsBackTheSame) {
    PixelImage image(7, 5, kWhite);
    image.Set(3, 2, kRed);
    const auto file = std::filesystem::temp_directory_path() / "hexisle_pixel_image_test.png";
    ASSERT_TRUE(image.WritePng(file));
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 5);
    const unsigned char* red = pixels + std::ptrdiff_t{2 * 7 + 3} * 3;
    EXPECT_EQ((Rgb{red[0], red[1], red[2]}), kRed);
    EXPECT_EQ(pixels[0], 255);
    stbi_image_free(pixels);
    std::filesystem::remove(file);
    EXPECT_FALSE(image.WritePng("/nonexistent-folder/x.png"));
}

TEST(ProgressChart, EachSeriesRisesToTheTopAtItsPeak) {
    const std::vector<RunSample> samples{{0.0, 0, 1, 1}, {5.0, 400, 6, 1}, {10.0, 100, 12, 2}};
    const PixelImage chart = DrawProgressChart(samples, 200, 100);
    auto columnHas = [&](int x, Rgb colour) {
        for (int y = 0; y < chart.height(); ++y)
            if (chart.At(x, y) == colour)
                return true;
        return false;
    };
    // Coins peak in the middle, hexes and regions at the end; the plot spans 24..176 × 24..76.
    EXPECT_EQ(chart.At(100, 24), ChartColours::kCoins);
    EXPECT_TRUE(columnHas(175, ChartColours::kHexes) || columnHas(175, ChartColours::kRegions));
    EXPECT_TRUE(columnHas(30, ChartColours::kCoins));
    // The legend above the plot names the coins first, in their colour.
    bool legend = false;
    for (int y = 0; y < 24; ++y)
        for (int x = 24; x < 60; ++x)
            legend = legend || chart.At(x, y) == ChartColours::kCoins;
    EXPECT_TRUE(legend);
    // Nothing is drawn in the corners outside the plot.
    EXPECT_EQ(chart.At(5, 5), ChartColours::kBackground);
    EXPECT_EQ(chart.At(195, 95), ChartColours::kBackground);
}

}  // namespace
}  // namespace hexisle
