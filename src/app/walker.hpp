// Walker: takes the worker along a list of points with the joystick, as a player's thumb would,
// and tells when it arrived or got stuck.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Joystick;
class Transform;
class World;

enum class WalkStatus { Idle, Walking, Arrived, Stuck };

class Walker {
  public:
    struct Settings {
        float passRadius = 0.3f;     // a waypoint on the way counts as reached this close
        float arriveRadius = 0.12f;  // the last one
        float stuckSeconds = 3.f;    // without getting closer to the next waypoint
        float progressStep = 0.05f;
    };

    Walker() = default;
    explicit Walker(Settings settings) : settings_(settings) {}

    // Replaces any walk in progress; an empty list is arrived at once.
    void Start(std::vector<glm::vec3> waypoints);
    // Lets go of the stick.
    void Stop(Joystick* joystick);
    // Once per frame, before the world steps: feeds the stick for this frame.
    WalkStatus Update(World& world, const Transform& worker, Joystick& joystick);

    [[nodiscard]] WalkStatus status() const noexcept { return status_; }
    [[nodiscard]] bool IsWalking() const noexcept { return status_ == WalkStatus::Walking; }
    [[nodiscard]] glm::vec3 destination() const noexcept {
        return waypoints_.empty() ? glm::vec3(0.f) : waypoints_.back();
    }

  private:
    Settings settings_{};
    std::vector<glm::vec3> waypoints_;
    std::size_t next_ = 0;
    float bestDistance_ = 0.f;
    double lastProgressTime_ = 0.0;
    WalkStatus status_ = WalkStatus::Idle;
};

}  // namespace hexisle
