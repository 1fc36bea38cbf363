// Reading the drawn frame back and writing it as a PNG (stb_image_write).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace hexisle {

// Rows top first, four bytes a pixel (RGBA).
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] glm::u8vec4 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// The back buffer of the current context, before it is presented.
[[nodiscard]] FramePixels ReadFramebuffer(glm::ivec2 size);
// GL reads rows bottom first.
void FlipRows(FramePixels& pixels) noexcept;
// False (with a logged error naming the file) when it cannot be written.
bool WritePng(const FramePixels& pixels, const std::filesystem::path& file);

}  // namespace hexisle
