// PixelImage: an RGB pixel buffer with the few drawing operations a chart needs, written as PNG.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace hexisle {

using Rgb = std::array<std::uint8_t, 3>;

class PixelImage {
  public:
    // Throws std::invalid_argument for a size that is not positive.
    PixelImage(int width, int height, Rgb background);

    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    // Row 0 is the top. Reading outside the image is a programming error (std::out_of_range).
    [[nodiscard]] Rgb At(int x, int y) const;
    // Points outside are clipped.
    void Set(int x, int y, Rgb colour) noexcept;
    void FillRect(int x0, int y0, int x1, int y1, Rgb colour) noexcept;
    // `thickness` pixels wide, ends included.
    void DrawLine(int x0, int y0, int x1, int y1, Rgb colour, int thickness = 1) noexcept;
    // A small built-in bitmap font, top-left corner at (x, y), each font pixel `scale` pixels
    // wide; returns the width drawn.
    int DrawText(int x, int y, std::string_view text, Rgb colour, int scale = 1);
    [[nodiscard]] static int TextWidth(std::string_view text, int scale = 1);

    // False (and a logged error naming the file) when it could not be written.
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace hexisle
