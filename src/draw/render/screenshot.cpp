// Frame read-back and PNG output.
#include "draw/render/screenshot.hpp"

#include <algorithm>
#include <string>

#include <stb_image_write.h>

#include "draw/render/gl.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Copies the back buffer into an RGBA array with the top row first, and writes such an array as a
// PNG. ReadFramebuffer hands back rows already flipped and alpha already opaque, so WritePng
// stores the bytes as they stand. The read needs a current context and has to come before the
// buffers are swapped.
constexpr const char* kPngNotWritten = "Screenshot cannot be written: ";

}  // namespace

FramePixels ReadFramebuffer(glm::ivec2 size) {
    FramePixels pixels{size.x, size.y,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    // Rows must be packed tightly to fit the array: at width 3 a row has 12 bytes, which an
    // alignment of 8 would pad to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // OpenGL delivers the bottom row first, while a PNG starts at the top.
    FlipRows(pixels);
    // The window's alpha means nothing to an image viewer.
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
        pixels.rgba[i] = 255;
    return pixels;
}

void FlipRows(FramePixels& pixels) noexcept {
    const std::size_t row = static_cast<std::size_t>(pixels.width) * 4;
    // Stopping at half the height keeps pairs from being swapped back; with 5 rows the middle one
    // stays.
    for (int y = 0; y < pixels.height / 2; ++y) {
        auto top = pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y * row);
        auto bottom =
            pixels.rgba.begin() + static_cast<std::ptrdiff_t>((pixels.height - 1 - y) * row);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
    }
}

bool WritePng(const FramePixels& pixels, const std::filesystem::path& file) {
    std::error_code error;
    // A folder that cannot be made throws nothing here; the write below then fails and is logged.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    const int ok = stbi_write_png(file.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                                  pixels.width * 4);
    if (ok == 0) {
        Log::ProgramError(kPngNotWritten + file.string());
        return false;
    }
    return true;
}

}  // namespace hexisle
