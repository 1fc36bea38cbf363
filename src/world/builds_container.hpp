// BuildsContainer: the building templates by building type; each template's Build names the
// hex type it serves.
#pragma once

#include <vector>

#include "platform/scene/prefab.hpp"

namespace hexisle {

// Searched in list order; the first template of the hex's type wins.
struct BuildsContainer {
    std::vector<Prefab> generatorsTemplates;
    std::vector<Prefab> converterTemplates;
    std::vector<Prefab> shopTemplates;
};

}  // namespace hexisle
