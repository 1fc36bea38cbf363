// The icon: shapes tested per sub-pixel, 4 × 4 samples a pixel for smooth edges.
#include "app/app_icon.hpp"

#include <array>
#include <cmath>

#include <stb_image_write.h>

namespace hexisle {
namespace {

using Rgba = std::array<float, 4>;

constexpr int kSamples = 4;
constexpr Rgba kClear{0.f, 0.f, 0.f, 0.f};
constexpr Rgba kSeaEdge{0.10f, 0.32f, 0.55f, 1.f};
constexpr Rgba kSea{0.22f, 0.55f, 0.82f, 1.f};
constexpr Rgba kSand{0.93f, 0.84f, 0.58f, 1.f};
constexpr Rgba kMeadow{0.35f, 0.70f, 0.28f, 1.f};
constexpr Rgba kWall{0.96f, 0.93f, 0.86f, 1.f};
constexpr Rgba kRoof{0.80f, 0.25f, 0.18f, 1.f};
constexpr Rgba kDoor{0.45f, 0.28f, 0.15f, 1.f};

// A pointy-top hexagon around the origin, `radius` to its corners (unit square coordinates).
bool InHexagon(float x, float y, float radius) {
    const float ax = std::fabs(x);
    const float ay = std::fabs(y);
    return ax <= radius * 0.8660254f && ay <= radius - ax * 0.5773503f;
}

bool InBox(float x, float y, float left, float top, float right, float bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

// The colour at a point of the icon, both axes in [-0.5, 0.5], y growing downwards.
Rgba ColourAt(float x, float y) {
    if (InBox(x, y, -0.04f, 0.06f, 0.04f, 0.17f))
        return kDoor;
    if (InBox(x, y, -0.13f, -0.02f, 0.13f, 0.17f))
        return kWall;
    // The roof: a triangle over the walls.
    if (y >= -0.19f && y < -0.02f && std::fabs(x) <= 0.18f * (y + 0.19f) / 0.17f)
        return kRoof;
    if (InHexagon(x, y - 0.02f, 0.34f))
        return kMeadow;
    if (InHexagon(x, y - 0.02f, 0.38f))
        return kSand;
    if (InHexagon(x, y, 0.46f))
        return kSea;
    if (InHexagon(x, y, 0.5f))
        return kSeaEdge;
    return kClear;
}

}  // namespace

std::vector<std::uint8_t> DrawAppIcon(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Premultiplied sums, so a pixel half on the edge is half as opaque, not darker.
            Rgba sum{};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (column + (sx + 0.5f) / kSamples) / size - 0.5f;
                    const float y = (row + (sy + 0.5f) / kSamples) / size - 0.5f;
                    const Rgba colour = ColourAt(x, y);
                    for (int channel = 0; channel < 3; ++channel)
                        sum[channel] += colour[channel] * colour[3];
                    sum[3] += colour[3];
                }
            }
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(row) * size + column) * 4];
            const float alpha = sum[3] / (kSamples * kSamples);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(
                    std::lround(sum[3] > 0.f ? 255.f * sum[channel] / sum[3] : 0.f));
            pixel[3] = static_cast<std::uint8_t>(std::lround(255.f * alpha));
        }
    }
    return pixels;
}

bool WriteAppIcon(int size, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> pixels = DrawAppIcon(size);
    return stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4) != 0;
}

}  // namespace hexisle
