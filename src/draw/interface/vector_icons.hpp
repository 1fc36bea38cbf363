// Icons drawn as filled vector shapes: a coin, each kind of goods, the store's upgrades.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

struct ImDrawList;

namespace hexisle {

// True when `name` is one of the icons below and was drawn inside the circle of `radius`
// about `centre` (window points); `alpha` fades the whole icon. Names: coin, wheat, bread,
// fish, fish_meat, crystal, jewelry, gold_ore, gold_ingot, log, plank, oil, gas, backpack,
// boots.
bool DrawVectorIcon(ImDrawList& list, std::string_view name, glm::vec2 centre, float radius,
                    float alpha);

void DrawCoinIcon(ImDrawList& list, glm::vec2 centre, float radius, float alpha);

}  // namespace hexisle
