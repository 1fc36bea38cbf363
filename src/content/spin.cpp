// Spin: game time, so a paused game holds the coin still.
#include "content/spin.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/world.hpp"

namespace hexisle {

void Spin::Update() {
    const float degrees = degreesPerSecond * world().clock().deltaTime();
    Transform& turned = transform();
    turned.SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)) *
                            turned.localRotation());
}

}  // namespace hexisle
