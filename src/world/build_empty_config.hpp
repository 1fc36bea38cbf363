// HexBuildEmptyConfig: the building-site templates, one per hex type and building type.
#pragma once

#include <vector>

#include "platform/scene/prefab.hpp"
#include "world/hex_types.hpp"

namespace hexisle {

struct BuildEmpty {
    HexType hexType = HexType::none;
    BuildType buildType = BuildType::none;
    Prefab template_;  // `template` is a keyword; the site shown on an unbought hex
};

// Searched in list order; the first entry matching both kinds wins.
struct HexBuildEmptyConfig {
    std::vector<BuildEmpty> builds;
};

}  // namespace hexisle
