// Linear colours to what the screen shows: a gamma of 2, close to the display's own curve and,
// as a square root, far cheaper per pixel on a software rasteriser than a power.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/color.hpp"

namespace hexisle {

[[nodiscard]] inline glm::vec3 EncodeForScreen(Color linear) noexcept {
    return glm::sqrt(glm::clamp(glm::vec3(linear), 0.f, 1.f));
}

}  // namespace hexisle
