// The program's icon, drawn in code: an island hexagon with a house on it, on a sea hexagon.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace hexisle {

// `size` × `size` RGBA pixels, rows top first, transparent around the hexagon.
[[nodiscard]] std::vector<std::uint8_t> DrawAppIcon(int size);
// False when the file could not be written.
[[nodiscard]] bool WriteAppIcon(int size, const std::filesystem::path& file);

}  // namespace hexisle
