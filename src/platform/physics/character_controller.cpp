// CharacterController movement: ground plane below, sub-stepped push-out from solid colliders.
#include "platform/physics/character_controller.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/log.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/shape_queries.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Left between the capsule and what it was pushed out of, so it rests touching, not inside.
constexpr float kSkin = 1e-4f;
// Within this of the ground plane counts as standing on it.
constexpr float kGroundSlop = 1e-3f;
// Contacts whose push would be closer to vertical than this are the ground's business.
constexpr float kMinSidewaysShare = 0.1f;
constexpr int kPushOutRounds = 4;

bool IsFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

CapsuleShape Moved(CapsuleShape capsule, glm::vec3 offset) {
    capsule.a += offset;
    capsule.b += offset;
    return capsule;
}

}  // namespace

CharacterController::CharacterController() {
    SetCenter({0.f, 1.f, 0.f});
}

void CharacterController::SetRadius(float radius) {
    RequireSize(radius, "CharacterController radius");
    if (radius == 0.f)
        throw std::invalid_argument("CharacterController radius must be positive: " +
                                    DescribeForLog());
    radius_ = radius;
    OnShapeChanged();
}

void CharacterController::SetHeight(float height) {
    RequireSize(height, "CharacterController height");
    height_ = height;
    OnShapeChanged();
}

Shape CharacterController::ShapeFor(const Pose& pose) const {
    Pose upright = pose;
    upright.rotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    const glm::vec3 middle = pose.TransformPoint(center());
    upright.position = middle;
    return CapsuleCollider::MakeShape(upright, glm::vec3(0.f), radius_, height_, CapsuleAxis::Y);
}

CollisionFlags CharacterController::Move(glm::vec3 motion) {
    if (!isTracked()) {
        Log::Warning("CharacterController.Move called on an inactive controller", this);
        return CollisionFlags::None;
    }
    if (!IsFinite(motion)) {
        Log::Warning("CharacterController.Move ignored a motion that is not finite", this);
        return CollisionFlags::None;
    }
    PhysicsWorld& physics = world().System<PhysicsWorld>();
    const CapsuleShape start = std::get<CapsuleShape>(worldShape());
    CollisionFlags flags = CollisionFlags::None;
    glm::vec3 offset(0.f);

    // Vertical: only the ground plane stops it, and lifts a capsule that sank below it.
    const float bottom = std::min(start.a.y, start.b.y) - start.radius;
    const float ground = physics.groundHeight();
    offset.y = std::max(motion.y, ground - bottom);
    const bool grounded = motion.y <= 0.f && bottom + offset.y <= ground + kGroundSlop;
    if (grounded)
        flags = flags | CollisionFlags::Below;

    // Horizontal: steps short enough that the core never reaches past a wall's near face.
    glm::vec3 horizontal(motion.x, 0.f, motion.z);
    const float maxStep = 0.5f * start.radius;
    const float length = glm::length(horizontal);
    float steps = std::ceil(length / maxStep);
    if (steps > static_cast<float>(kMaxSubsteps)) {
        Log::Warning("CharacterController.Move shortened a motion of " + std::to_string(length) +
                         " units to " + std::to_string(kMaxSubsteps * maxStep),
                     this);
        horizontal *= kMaxSubsteps * maxStep / length;
        steps = static_cast<float>(kMaxSubsteps);
    }
    const Aabb from = BoundsOf(Moved(start, {0.f, offset.y, 0.f}));
    const Aabb to = BoundsOf(Moved(start, offset + horizontal));
    physics.CollectSolidsNear(from.Merged(to).Expanded(kSkin), *this, obstacles_);

    const int stepCount = static_cast<int>(steps);
    const glm::vec3 step = stepCount > 0 ? horizontal / steps : glm::vec3(0.f);
    bool touchedSides = PushOut(start, offset);
    for (int i = 0; i < stepCount; ++i) {
        offset += step;
        touchedSides = PushOut(start, offset) || touchedSides;
    }
    if (touchedSides)
        flags = flags | CollisionFlags::Sides;

    transform().Translate(offset);
    const float deltaTime = world().clock().deltaTime();
    velocity_ = deltaTime > 0.f ? offset / deltaTime : glm::vec3(0.f);
    isGrounded_ = grounded;
    collisionFlags_ = flags;
    return flags;
}

// Pushes the capsule, moved by offset, sideways out of every obstacle; true if any was touched.
bool CharacterController::PushOut(const CapsuleShape& capsule, glm::vec3& offset) const {
    bool touched = false;
    for (int round = 0; round < kPushOutRounds; ++round) {
        bool pushed = false;
        for (const Shape& obstacle : obstacles_) {
            const CapsuleShape here = Moved(capsule, offset);
            const SegmentProximity near = NearestToSegment(obstacle, here.a, here.b);
            if (near.distance >= here.radius || near.distance <= 0.f)
                continue;  // clear of it, or the core is inside and no side is nearer
            const glm::vec3 away = (near.onSegment - near.onShape) / near.distance;
            const glm::vec3 sideways(away.x, 0.f, away.z);
            const float share = glm::length(sideways);
            if (share < kMinSidewaysShare)
                continue;
            const float depth = here.radius - near.distance + kSkin;
            offset += sideways / share * std::min(depth / share, here.radius);
            touched = pushed = true;
        }
        if (!pushed)
            break;
    }
    return touched;
}

}  // namespace hexisle
