// Collision layer names to a mask, read from the physics layer table.
#include "frame/collision_layers.hpp"

#include "platform/physics/physics_world.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

std::int32_t CollisionLayerMask(const World& world,
                                std::initializer_list<std::string_view> layerNames) {
    // Looked up, not created: a world without physics has no named layers.
    const PhysicsWorld* physics = world.FindSystem<PhysicsWorld>();
    return physics ? static_cast<std::int32_t>(physics->layers().GetMask(layerNames)) : 0;
}

}  // namespace hexisle
