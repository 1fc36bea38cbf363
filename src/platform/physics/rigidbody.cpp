// Rigidbody registration with the physics world.
#include "platform/physics/rigidbody.hpp"

#include "platform/physics/physics_world.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Enters the body in the physics world when enabled; disabling takes it out only if the system
// still exists and the body is tracked.
void Rigidbody::OnEnable() {
    world().System<PhysicsWorld>().RegisterBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = world().FindSystem<PhysicsWorld>(); physics && tracked_)
        physics->UnregisterBody(*this);
    tracked_ = false;
}

}  // namespace hexisle
