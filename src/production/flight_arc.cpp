// FlightArc: one frame of a hop.
#include "production/flight_arc.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace hexisle {

// Derives the position afresh from start, target and progress on each call instead of adding to
// the last position, so a target that moves during the hop is still met. The caller keeps
// progressSpeed and moveProgress between frames and has to zero both before a new hop, because a
// nonzero speed is reused as it is.
FlightArc::Step FlightArc::Advance(glm::vec3 start, glm::vec3 target, float distancePerSecond,
                                   float deltaTime, float& progressSpeed,
                                   float& moveProgress) noexcept {
    constexpr glm::vec3 kUp(0.f, 1.f, 0.f);
    const float totalDistance = glm::distance(start, target);
    const bool samePoint = !(totalDistance > kSamePointDistance);
    if (samePoint) {
        // 30 / 0 would make every later value non-finite.
        if (deltaTime > 0.f)
            moveProgress = 1.f;
    } else {
        if (progressSpeed == 0.f)
            progressSpeed = distancePerSecond / totalDistance;
        moveProgress = std::min(moveProgress + deltaTime * progressSpeed, 1.f);
    }

    Step step;
    const float p = std::clamp(moveProgress, 0.f, 1.f);
    step.position = start + p * (target - start);
    if (moveProgress < 1.f && !samePoint) {
        // The remaining share runs from 1 to 0; at 0.5 the sine is 1 and the lift is the full 3.
        step.jumpProgress = glm::distance(step.position, target) / totalDistance;
        step.jumpShift = kUp * (kJumpHeight * std::sin(glm::pi<float>() * step.jumpProgress));
        step.position += step.jumpShift;
    }
    step.landed = moveProgress >= 1.f;
    return step;
}

}  // namespace hexisle
