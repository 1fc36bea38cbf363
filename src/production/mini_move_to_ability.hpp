// MiniMoveToAbility: the hop of a building kit to the worker's kit point, where it rides along,
// or onto a hex, whose building type it then sets.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/ref.hpp"
#include "production/item.hpp"
#include "units/ability.hpp"

namespace hexisle {

class Collider;
class Hex;
class Transform;

// Contract: kits stack 0.2 units apart at their target and fly at 10 units per second with the
// same arc as pieces; a landed kit is parented to its target. An upgrade delivery hands the
// kit's building type to the hex's state machine, tells the hex's UpgradeAbility, and destroys
// the kit.
class MiniMoveToAbility : public Ability<Item> {
  public:
    static constexpr float kDistancePerSecond = 10.f;
    static constexpr float kStackStep = 0.2f;

    void MoveTo(Transform& targetTransform, std::int32_t index, Hex* hex, bool isUpgrade,
                bool isAnimation);
    void ColliderOff() {}  // kept for the designers' animation events; does nothing

    [[nodiscard]] bool IsFlying() const noexcept { return _needToUpdate; }

    void Update() override;

  protected:
    void Initialize() override;

  private:
    void Land();

    Ref<Collider> _collider;
    Ref<Transform> _targetTransform;
    Ref<Hex> _hex;
    glm::vec3 _targetPosition{0.f};
    glm::vec3 _startPosition{0.f};
    glm::quat _startRotation{1.f, 0.f, 0.f, 0.f};
    float _progressSpeed = 0.f;
    float _distancePerSecond = kDistancePerSecond;
    float _moveProgress = 0.f;
    float _jumpProgress = 0.f;
    glm::vec3 _jumpShift{0.f};
    bool _needToUpdate = false;
    bool _isUpgrade = false;
    std::int32_t _index = 0;
};

}  // namespace hexisle
