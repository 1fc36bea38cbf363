// MiniMoveToAbility: starting a kit's hop, stepping it and handing the kit over on landing.
#include "production/mini_move_to_ability.hpp"

#include "platform/physics/collider.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "production/flight_arc.hpp"
#include "production/upgrade_ability.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Carries a kit through a hop in three stages: MoveTo records the start pose, the target and the
// delivery details, Update steps the arc each frame, and Land attaches the kit to its target and
// settles an upgrade. The flag _needToUpdate links them: MoveTo sets it, and landing or losing the
// target clears it.
void MiniMoveToAbility::Initialize() {
    _collider = GetComponent<Collider>();
}

void MiniMoveToAbility::MoveTo(Transform& targetTransform, std::int32_t index, Hex* hex,
                               bool isUpgrade, bool isAnimation) {
    _startPosition = transform().position();
    _startRotation = transform().rotation();
    _targetTransform = targetTransform;
    if (Collider* collider = _collider.get())
        collider->SetEnabled(!isAnimation);
    _isUpgrade = isUpgrade;
    _index = index;
    _hex = hex;
    // Zero makes FlightArc::Advance work out the speed from the new distance; a leftover value
    // would fly this hop at the pace of the previous one.
    _progressSpeed = 0.f;
    _moveProgress = 0.f;
    _jumpProgress = 0.f;
    transform().SetParent(nullptr, true);
    _needToUpdate = true;
}

void MiniMoveToAbility::Update() {
    if (!_needToUpdate)
        return;
    const Transform* target = _targetTransform.get();
    if (!target) {
        // The target left play: the kit stays where it is.
        _needToUpdate = false;
        return;
    }
    // Recomputed each frame so that a moving target is followed. Index 3 ends 3 x 0.2 = 0.6 above
    // the target.
    _targetPosition =
        target->position() + glm::vec3(0.f, kStackStep * static_cast<float>(_index), 0.f);
    Transform& self = transform();
    const glm::quat keptRotation = self.rotation();
    const FlightArc::Step step =
        FlightArc::Advance(_startPosition, _targetPosition, _distancePerSecond,
                           world().clock().deltaTime(), _progressSpeed, _moveProgress);
    _jumpProgress = step.jumpProgress;
    _jumpShift = step.jumpShift;
    self.SetPosition(step.position);
    // Towards its own rotation: the kit keeps the rotation it had.
    self.SetRotation(glm::normalize(glm::slerp(_startRotation, keptRotation, _moveProgress)));
    if (step.landed)
        Land();
}

void MiniMoveToAbility::Land() {
    _needToUpdate = false;
    transform().SetParent(_targetTransform.get(), true);
    if (!_isUpgrade)
        return;
    Hex* hex = _hex.get();
    CheckStateAbility* machine = hex ? hex->GetAbility<CheckStateAbility>() : nullptr;
    if (machine)
        machine->ChangeBuild(unit()->buildType);
    if (auto* receiver = hex ? hex->GetAbility<UpgradeAbility>() : nullptr)
        receiver->KitLanded();
    // Comes last because buildType is read from the kit above. It runs even when the hex or its
    // abilities are absent.
    world().Destroy(gameObject());
}

}  // namespace hexisle
