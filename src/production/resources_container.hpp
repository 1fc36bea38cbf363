// ResourcesContainer: the pools of resource pieces, one entry per resource type in enumeration
// order, shared read-only by the buildings that take pieces from it.
#pragma once

#include <vector>

#include "frame/pool_group.hpp"

namespace hexisle {

// Entry i is the pool of the type whose number is i.
struct ResourcesContainer {
    std::vector<PoolReference> resources;
};

}  // namespace hexisle
