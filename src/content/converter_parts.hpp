// The parts converters and shops add to their building template: taking the worker's pieces of
// their input on the hex, and receiving along the tracks that start at them.
#pragma once

#include "content/building_templates.hpp"

namespace hexisle {

class GameObject;

// Does nothing for a generator's template. Every converter and shop carries the transfer, so
// any of them can be a track's start; it runs only once a car of one of its tracks is out.
void AddConverterParts(GameObject& root, const BuildingKit& kit);

}  // namespace hexisle
