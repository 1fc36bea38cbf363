// PixelImage: an RGB pixel buffer with the few drawing operations a chart needs, written as PNG.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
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

    // False (and a logged error naming the file) when it could not be written.
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace hexisle
