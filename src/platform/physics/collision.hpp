// Collision: one solid contact as a component hears of it: the other side and where they touch.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

// Handles, because delivery comes after the step: the other side may be gone by then.
struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<GameObject> gameObject;  // the other collider's object
    // Where the contact began, on the other collider's surface, and the direction from there
    // towards the receiver; zero for exits and for shapes that interpenetrate to the core.
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
};

}  // namespace hexisle
