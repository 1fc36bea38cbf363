// ResMoveToAbility: starting a hop, stepping it each frame and settling its landing.
#include "production/res_move_to_ability.hpp"

#include <algorithm>

#include "frame/scene_service.hpp"
#include "platform/core/log.hpp"
#include "platform/core/saturating.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "production/build_inventory.hpp"
#include "production/flight_arc.hpp"
#include "production/i_res_inventory.hpp"
#include "production/i_sound_player.hpp"
#include "production/resource.hpp"
#include "production/resources_manager.hpp"
#include "world/hex.hpp"
#include "world/save_hexes.hpp"

namespace hexisle {
namespace {

// Carries a resource piece from where it stands to a fixed point or a moving transform. MoveTo
// copies the request into fields and raises _needToUpdate; while that flag is up, Update passes
// the frame time and the stored progress to FlightArc::Advance and applies the position it
// returns. When a step reports a landing, Land lowers the flag and settles the hop from the stored
// fields, so the ResMove itself need not outlive the call.
constexpr glm::vec3 kUp(0.f, 1.f, 0.f);

// Normalized linear interpolation along the shorter arc.
glm::quat Nlerp(glm::quat from, glm::quat to, float t) noexcept {
    // A quaternion and its negative describe the same rotation; a negative dot product means the
    // blend would take the long way round, so one end is flipped.
    if (glm::dot(from, to) < 0.f)
        to = -to;
    // The blend of two unit quaternions is shorter than 1 between the ends, about 0.71 halfway
    // between perpendicular ones, so it is scaled back to a rotation.
    return glm::normalize(from * (1.f - t) + to * t);
}

}  // namespace

void ResMoveToAbility::MoveTo(const ResMove& move) {
    // Land clears the start, so a value here means the piece is still in flight. The rotation is
    // read anew each time, so a redirected piece turns from its present pose.
    if (!_startPosition)
        _startPosition = transform().position();
    _startRotation = transform().rotation();
    if (move.targetTransform) {
        if (SphereCollider* collider = _collider.get())
            collider->SetEnabled(!move.isAnimation);
        _targetTransform = move.targetTransform;
    } else {
        // A pooled piece would otherwise keep following the target of an earlier hop.
        _targetTransform = nullptr;
        _targetPosition = move.position;
    }
    _progressSpeed = 0.f;
    _moveProgress = 0.f;
    _jumpProgress = 0.f;
    _index = 0;
    _isUpgrade = move.isUpgrade;
    _isBuild = move.isBuild;
    _isNeedDestroy = move.isNeedDestroy;
    _resInventory = move.resInventory;
    _buildInventory = move.buildInventory;
    _resM = move.resMult;
    _idX = 0;
    _idY = 0;

    if (!move.resInventory && move.buildInventory) {
        const std::int32_t stackHeight = move.buildInventory->CountY();
        _index = std::max(move.buildInventory->IndexOfPiece(*unit()), 0);
        // Slots fill upwards first, then backwards: with a stack height of 5, index 3 gives idY 3
        // and idX 0, and index 7 gives idY 2 and idX 1. CountY must not be 0.
        _idY = _index % stackHeight;
        _idX = _index / stackHeight;
        // With a height of 5, a stock of six pieces takes this branch and one of five does not.
        // The surplus piece flies to the foot of the stack and is released there.
        if (static_cast<std::int32_t>(move.buildInventory->Resources().size()) > stackHeight) {
            move.buildInventory->TakeOffDisplay(*unit());
            _isNeedDestroy = true;
            _idX = 0;
            _idY = 0;
        }
    }
    RequestUpdate(nullptr);
}

void ResMoveToAbility::RequestUpdate(Transform* parent) {
    transform().SetParent(parent, true);
    _needToUpdate = true;
}

float ResMoveToAbility::StackStep() const {
    const SphereCollider* collider = _collider.get();
    return collider ? collider->radius() : 0.f;
}

void ResMoveToAbility::Update() {
    if (!_needToUpdate)
        return;
    Transform& self = transform();
    glm::quat targetRotation = self.rotation();
    // If the target goes away in flight, _targetPosition keeps its last value and the piece still
    // lands there, but Land then settles nothing that needs a target.
    if (const Transform* target = _targetTransform.get()) {
        const float step = StackStep();
        // With a collider radius of 0.5, a piece at idY 3 aims 1.5 above the target; without a
        // collider the step is 0 and it aims at the target itself.
        _targetPosition = target->position() + kUp * (step * static_cast<float>(_idY)) -
                          target->forward() * (step * static_cast<float>(_idX));
        targetRotation = target->rotation();
    }
    const glm::vec3 start = _startPosition.value_or(self.position());
    const FlightArc::Step step =
        FlightArc::Advance(start, _targetPosition, _distancePerSecond, world().clock().deltaTime(),
                           _progressSpeed, _moveProgress);
    _jumpProgress = step.jumpProgress;
    _jumpShift = step.jumpShift;
    self.SetPosition(step.position);
    self.SetRotation(Nlerp(_startRotation, targetRotation, _moveProgress));
    if (step.landed)
        Land();
}

void ResMoveToAbility::Land() {
    // Cleared so that the next MoveTo starts from the landing place.
    _startPosition.reset();
    _needToUpdate = false;
    Resource& piece = *unit();
    const Transform* target = _targetTransform.get();

    if (IResInventory* backpack = _resInventory.get(); target && backpack) {
        if (ResourcesManager* coins = ResourcesManager::Instance()) {
            // A piece counting 3 with a multiplier of 2 adds 6; the saturating calls stop at the
            // integer limits instead of wrapping.
            coins->SetSoftResource(
                SaturatingAdd(coins->SoftResource(), SaturatingMul(piece.count, _resM)));
            coins->UpdateUISoft();
        }
        backpack->RemoveLanded(piece);
        if (ISoundPlayer* sounds = SceneService<ISoundPlayer>::Find())
            sounds->PlaySound(_audio_put, kPutVolume);
        Log::Info(kDestroyCoinLog, this);
    }

    if (target && !_buildInventory && !_isUpgrade && _isBuild) {
        if (const Hex* hex = target->gameObject().GetComponent<Hex>()) {
            if (SaveHexes* saves = SaveHexes::Instance())
                saves->SaveHex(hex->hexId);
        }
    }

    // Release comes last because Remove sets count back to 1, and the payment above reads count.
    if (_isNeedDestroy)
        piece.Remove();
}

}  // namespace hexisle
