// Sprite: a picture named by its asset; the front-end resolves the name to a texture region.
#pragma once

#include <string>

namespace hexisle {

struct Sprite {
    std::string name;  // empty: no picture

    [[nodiscard]] bool empty() const noexcept { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace hexisle
