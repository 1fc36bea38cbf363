// FlightArc: the shape shared by every hop of a piece or kit: a straight line at a fixed speed
// with a sine-shaped jump on top.
#pragma once

#include <glm/glm.hpp>

namespace hexisle {

struct FlightArc {
    static constexpr float kJumpHeight = 3.f;
    // Below this a start and a target count as one point: the hop lands at once.
    static constexpr float kSamePointDistance = 1e-5f;

    struct Step {
        glm::vec3 position{0.f};
        glm::vec3 jumpShift{0.f};
        float jumpProgress = 0.f;
        bool landed = false;
    };

    // Advances `moveProgress` by one frame of `deltaTime` seconds. `progressSpeed` is fixed on
    // the first call of a hop, from the distance at that moment. A zero frame time never moves
    // the hop, and a hop whose start and target coincide lands on its first moving frame.
    [[nodiscard]] static Step Advance(glm::vec3 start, glm::vec3 target, float distancePerSecond,
                                      float deltaTime, float& progressSpeed,
                                      float& moveProgress) noexcept;
};

}  // namespace hexisle
