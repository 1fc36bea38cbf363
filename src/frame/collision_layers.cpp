// Collision layer names to a mask. The engine has no physics layer table yet, so for now no
// name is a layer and every mask is empty; the lookup goes here when the table lands.
#include "frame/collision_layers.hpp"

namespace hexisle {

std::int32_t CollisionLayerMask(std::initializer_list<std::string_view> /*layerNames*/) {
    return 0;
}

}  // namespace hexisle
