// Collider registration with the physics world and its world-space queries.
#include "platform/physics/collider.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/physics_world.hpp"
#include "platform/physics/shape_queries.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Keeps the physics world's record of a collider in step with its settings and answers geometric
// queries from the live transform. OnEnable registers and OnDisable unregisters; in between,
// proxy_ marks the collider as tracked, and changes of shape, pose or tag are passed on only then.
// The queries go through worldShape() to the subclass's ShapeFor(), without asking the physics.
void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger)
        return;
    isTrigger_ = isTrigger;
    if (isTracked()) {
        PhysicsWorld& physics = world().System<PhysicsWorld>();
        physics.Unregister(*this);
        physics.Register(*this);
    }
}

void Collider::SetCenter(glm::vec3 center) {
    // Checked before the assignment, so a throw leaves the old centre in place.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
        throw std::invalid_argument("Collider center must be finite: " + DescribeForLog());
    center_ = center;
    OnShapeChanged();
}

Shape Collider::worldShape() const {
    // Built anew on every call; keep the result when asking several things about one pose.
    return ShapeFor(ReadPose(transform()));
}

Aabb Collider::bounds() const {
    return BoundsOf(worldShape());
}

bool Collider::ContainsPoint(glm::vec3 point) const {
    return Contains(worldShape(), point);
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const {
    // Qualified, because the member of the same name hides the free function.
    return hexisle::ClosestPoint(worldShape(), point);
}

void Collider::SyncTransform() {
    if (isTracked())
        world().System<PhysicsWorld>().Refresh(*this);
}

void Collider::SetContactTag(std::uint32_t tag) noexcept {
    // Stored even while untracked; only the physics' copy depends on tracking.
    contactTag_ = tag;
    if (PhysicsWorld* physics = world().FindSystem<PhysicsWorld>(); physics && isTracked())
        physics->KeepContactTag(*this);
}

void Collider::OnEnable() {
    world().System<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    // The physics may be gone already while the world tears down.
    if (PhysicsWorld* physics = world().FindSystem<PhysicsWorld>(); physics && isTracked())
        physics->Unregister(*this);
    // Cleared even when no physics was left to unregister from, so isTracked() is false from here
    // on.
    proxy_ = kNoProxy;
}

void Collider::OnShapeChanged() {
    if (isTracked())
        world().System<PhysicsWorld>().Refresh(*this);
}

void Collider::RequireSize(float value, const char* what) const {
    // NaN needs the isfinite test, since NaN < 0 is false. Zero passes; CharacterController
    // rejects a zero radius itself.
    if (!std::isfinite(value) || value < 0.f)
        throw std::invalid_argument(std::string(what) + " must be finite and not negative: " +
                                    std::to_string(value) + " on " + DescribeForLog());
}

}  // namespace hexisle
