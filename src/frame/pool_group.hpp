// PoolGroup: a designer-set group of pooled templates, and PoolReference, how configuration
// data names a group and optionally one of its members.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/prefab.hpp"

namespace hexisle {

// A configuration asset: read-only and shared by whoever refers to it.
struct PoolGroup {
    // Shown in warnings and item names.
    std::string name;
    // Idle copies made per member when the pool initializes.
    std::int32_t initialCount = 0;
    // The members; a member's index is its position. Each root carries a PoolableObject.
    std::vector<Prefab> objects;
    // Random requests never create copies, and a destroyed idle copy is not replaced.
    bool isLimited = true;
};

struct PoolReference {
    std::shared_ptr<const PoolGroup> poolGroup;
    // Empty: any member, drawn at random.
    Prefab poolableObject;

    // "(group, member)", empty where missing.
    [[nodiscard]] std::string ToString() const {
        return "(" + (poolGroup ? poolGroup->name : std::string()) + ", " +
               (poolableObject.IsEmpty() ? std::string() : poolableObject.name()) + ")";
    }
};

}  // namespace hexisle
