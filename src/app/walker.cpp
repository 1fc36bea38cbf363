// Walker: waypoint following with a stuck timer.
#include "app/walker.hpp"

#include <limits>
#include <utility>

#include "app/game_handles.hpp"
#include "app/stick_steering.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "worker/joystick.hpp"

namespace hexisle {
namespace {

// Height is ignored, so a waypoint above or below the worker's own height can still be reached.
float GroundDistance(glm::vec3 a, glm::vec3 b) noexcept {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void Walker::Start(std::vector<glm::vec3> waypoints) {
    waypoints_ = std::move(waypoints);
    next_ = 0;
    // The largest float makes the first distance measured count as progress.
    bestDistance_ = std::numeric_limits<float>::max();
    // There is no clock at hand here, so a negative time tells the next Update to start the stuck
    // timer.
    lastProgressTime_ = -1.0;
    status_ = waypoints_.empty() ? WalkStatus::Arrived : WalkStatus::Walking;
}

void Walker::Stop(Joystick* joystick) {
    // Arriving and getting stuck have already fed a zero stick in Update, so only a walk still in
    // progress has to let go. The joystick may be null.
    if (joystick && status_ == WalkStatus::Walking)
        joystick->Feed(glm::vec2(0.f));
    status_ = WalkStatus::Idle;
    waypoints_.clear();
}

WalkStatus Walker::Update(World& world, const Transform& worker, Joystick& joystick) {
    if (status_ != WalkStatus::Walking)
        return status_;
    const double now = world.clock().time();
    if (lastProgressTime_ < 0.0)
        lastProgressTime_ = now;
    const glm::vec3 at = worker.position();
    // Several waypoints can be passed in one frame when they lie close together. Only the last one
    // uses arriveRadius, so the worker need not stop precisely at the points between.
    while (next_ < waypoints_.size()) {
        const bool last = next_ + 1 == waypoints_.size();
        const float distance = GroundDistance(at, waypoints_[next_]);
        if (distance > (last ? settings_.arriveRadius : settings_.passRadius))
            break;
        ++next_;
        // The next waypoint is usually farther away than the one just reached, so the old best
        // distance would block any progress and end in Stuck.
        bestDistance_ = std::numeric_limits<float>::max();
        lastProgressTime_ = now;
    }
    if (next_ == waypoints_.size()) {
        joystick.Feed(glm::vec2(0.f));
        status_ = WalkStatus::Arrived;
        return status_;
    }
    const glm::vec3 target = waypoints_[next_];
    const float distance = GroundDistance(at, target);
    // Progress is measured against the best distance, not the last frame's. With the default step
    // of 0.05 and a best of 2.00, 1.97 does not count but 1.94 does. Slow movement therefore adds
    // up over frames, while jitter against an obstacle does not restart the timer.
    if (distance < bestDistance_ - settings_.progressStep) {
        bestDistance_ = distance;
        lastProgressTime_ = now;
    } else if (now - lastProgressTime_ > settings_.stuckSeconds) {
        joystick.Feed(glm::vec2(0.f));
        status_ = WalkStatus::Stuck;
        return status_;
    }
    joystick.Feed(StickTowards(target - at, GameHandles::CameraTransform(world)));
    return status_;
}

}  // namespace hexisle
