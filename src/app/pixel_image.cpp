// PixelImage: Bresenham lines with a square pen, PNG through stb_image_write.
#include "app/pixel_image.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.hpp"

// Kept private to this file, so another user of the same header links its own copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace hexisle {
namespace {
// Keeps the picture as one block of bytes, three to a pixel, row after row from the top.
// Background, lines and text are all made of filled rectangles, and these are made of single
// pixels, so clipping at the edges happens in FillRect and Set and callers may draw past the
// border. Writing hands the same block to stb_image_write without conversion.
constexpr int kChannels = 3;
constexpr std::string_view kPngFailed = "PixelImage: could not write ";
}  // namespace

PixelImage::PixelImage(int width, int height, Rgb background) : width_(width), height_(height) {
    // Checked before the casts below, where a negative size would become a huge one.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("PixelImage size must be positive: " + std::to_string(width) +
                                    "x" + std::to_string(height));
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels);
    FillRect(0, 0, width - 1, height - 1, background);
}

Rgb PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("PixelImage pixel outside the image: " + std::to_string(x) + ", " +
                                std::to_string(y));
    // In an image 10 wide, pixel (2, 3) starts at byte (3 * 10 + 2) * 3 = 96. The cast on y makes
    // the whole product std::size_t, so a large image does not overflow int.
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * kChannels;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

void PixelImage::Set(int x, int y, Rgb colour) noexcept {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * kChannels;
    std::copy(colour.begin(), colour.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(at));
}

// Both corners are included and may come in either order. The range is cut to the image before
// looping, so a huge rectangle costs no more than the visible part: in an image 10 wide, x from 12
// to -3 runs from 0 to 9. A rectangle wholly outside leaves an empty loop.
void PixelImage::FillRect(int x0, int y0, int x1, int y1, Rgb colour) noexcept {
    for (int y = std::max(0, std::min(y0, y1)); y <= std::min(height_ - 1, std::max(y0, y1)); ++y)
        for (int x = std::max(0, std::min(x0, x1)); x <= std::min(width_ - 1, std::max(x0, x1));
             ++x)
            Set(x, y, colour);
}

void PixelImage::DrawLine(int x0, int y0, int x1, int y1, Rgb colour, int thickness) noexcept {
    // The pen reaches this far to the left and up, and `after` to the right and down. Thickness 3
    // gives 1 and 1, thickness 4 gives 1 and 2, the centre pixel making up the rest.
    const int before = (thickness - 1) / 2;
    const int after = thickness / 2;
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // dy is kept negative, so one error term serves all directions. From (0, 0) to (3, 1) it
    // starts at 3 - 1 = 2, and the line visits (0, 0), (1, 0), (2, 1) and (3, 1).
    int error = dx + dy;
    while (true) {
        FillRect(x0 - before, y0 - before, x0 + after, y0 + after, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Taken once before either step changes the error, so both tests see the same value and
        // one round can move diagonally.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

int PixelImage::DrawText(int x, int y, std::string_view text, Rgb colour, int scale) {
    // The font builds axis-aligned quads of 4 vertices, 16 bytes each, in font pixels.
    struct Vertex {
        float x, y, z;
        unsigned char rgba[4];
    };
    // stb_easy_font takes a mutable, null-terminated char pointer, which a string_view cannot
    // give.
    std::string copy(text);
    // Room for 70 quads a character.
    std::vector<Vertex> vertices(copy.size() * 280);
    const int quads = stb_easy_font_print(0.f, 0.f, copy.data(), nullptr, vertices.data(),
                                          static_cast<int>(vertices.size() * sizeof(Vertex)));
    for (int quad = 0; quad < quads; ++quad) {
        // Vertices 0 and 2 of a quad are opposite corners. FillRect includes its end, hence the
        // -1: font pixels 2 to 3 at scale 2 and x = 10 fill columns 14 and 15.
        const Vertex& a = vertices[static_cast<std::size_t>(quad) * 4];
        const Vertex& c = vertices[static_cast<std::size_t>(quad) * 4 + 2];
        FillRect(x + static_cast<int>(a.x) * scale, y + static_cast<int>(a.y) * scale,
                 x + static_cast<int>(c.x) * scale - 1, y + static_cast<int>(c.y) * scale - 1,
                 colour);
    }
    return TextWidth(text, scale);
}

int PixelImage::TextWidth(std::string_view text, int scale) {
    std::string copy(text);
    return stb_easy_font_width(copy.data()) * scale;
}

bool PixelImage::WritePng(const std::filesystem::path& file) const {
    const std::string name = file.string();
    // The rows lie without padding, so the stride is width times channels, 2400 bytes for 800
    // pixels. stb returns 0 on failure.
    if (stbi_write_png(name.c_str(), width_, height_, kChannels, pixels_.data(),
                       width_ * kChannels) == 0) {
        Log::ProgramError(std::string(kPngFailed) + name);
        return false;
    }
    return true;
}

}  // namespace hexisle
