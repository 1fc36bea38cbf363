// The worker upgrade store in the control protocol's state: each cell's level, next price and
// buy button.
#pragma once

#include <string_view>

#include "platform/json/json.hpp"

namespace hexisle {

class World;

inline constexpr std::string_view kInventoryCellName = "inventory";
inline constexpr std::string_view kSpeedCellName = "speed";

// {"hex" (the id of the store's hex, null without one), "open" (the panel shows: the worker stands
// in the store with empty hands), "cells": [{"name", "level", "levels" (how many the kind has),
// "price" (of the next level, as the cell shows it), "canBuy" (the balance covers it and a next
// level exists), "interactable" (the button as last refreshed: on entry and after each purchase),
// "button" (its tap path)}]}, cells in panel order; null before the store panel is built.
[[nodiscard]] Json StoreJson(World& world, int coins);

}  // namespace hexisle
