// InstantiateUnder: the copy built straight under its parent.
#include "world/instantiate_under.hpp"

#include "platform/scene/world.hpp"

namespace hexisle {

GameObject& InstantiateUnder(World& world, const Prefab& prefab, Transform& parent) {
    return world.Instantiate(prefab, &parent);
}

}  // namespace hexisle
