// How a sprite name is drawn without textures: a round picture, a ring, or a rounded panel.
#pragma once

#include <string_view>

namespace hexisle {

enum class SpriteLook {
    Plain,   // no sprite: a sharp rectangle
    Panel,   // any other sprite: a rectangle with rounded corners
    Circle,  // a disc filling the smaller side
    Ring,    // the outline of that disc
};

// By words in the name, any case: "circle", "round", "knob", "dot" → Circle; "ring", "outline"
// → Ring.
[[nodiscard]] SpriteLook LookOfSprite(std::string_view name);

}  // namespace hexisle
