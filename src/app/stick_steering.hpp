// Stick steering: the joystick input that walks the worker along a direction on the ground,
// undoing the camera-relative turn the worker's walk applies to the stick.
#pragma once

#include <glm/glm.hpp>

namespace hexisle {

class Transform;

// Full-length stick towards `groundDirection` (y ignored) as seen from `camera` (none: the world
// axes, as the walk does without a camera); zero for a direction too short to follow.
[[nodiscard]] glm::vec2 StickTowards(glm::vec3 groundDirection, const Transform* camera) noexcept;

}  // namespace hexisle
