// ResMoveToAbility: the hop of a resource piece into a stock, to the worker, into a converter or
// to a fixed point, and the accounts settled when it lands.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/audio_clip.hpp"
#include "platform/scene/ref.hpp"
#include "units/ability.hpp"

namespace hexisle {

class BuildInventory;
class IResInventory;
class Resource;
class SphereCollider;
class Transform;

// Where a hop goes and what its landing settles; callers name only what differs.
struct ResMove {
    glm::vec3 position{};                      // the target while there is no target transform
    Transform* targetTransform = nullptr;      // followed frame by frame
    IResInventory* resInventory = nullptr;     // the backpack the piece leaves on landing
    BuildInventory* buildInventory = nullptr;  // the stock it lands in
    bool isUpgrade = false;                    // pays coins on landing
    bool isBuild = false;                      // a delivery that saves its hex on landing
    bool isAnimation = true;                   // no collisions on the way to a target transform
    bool isNeedDestroy = false;                // goes back to the pool on landing
    std::int32_t resMult = 1;                  // the coin multiplier of the landing
};

// Contract:
// - MoveTo starts or restarts a hop; a piece sent again in mid-flight keeps its old start and
//   restarts its progress from 0. The flight time is fixed when the hop first moves: distance
//   over 30 units per second. A moving target is followed frame by frame.
// - Landing, in this order: a piece of a backpack whose target lives pays count x multiplier
//   coins, leaves the backpack and plays the landing clip; a building delivery onto a hex saves
//   the hex; a piece marked for release goes back to the pool.
// - A zero frame time moves nothing; a hop onto its own start lands on the first moving frame.
class ResMoveToAbility : public Ability<Resource> {
  public:
    static constexpr std::string_view kDestroyCoinLog = "Destroy: Coin";
    static constexpr float kPutVolume = 0.6f;
    static constexpr float kDistancePerSecond = 30.f;

    // Designer-set.
    Ref<SphereCollider> _collider;  // its radius is the stacking step
    AudioClip _audio_put;

    // The stock the piece belongs to during this hop; the worker's collecting reads it.
    Ref<BuildInventory> _buildInventory;

    void MoveTo(const ResMove& move);

    [[nodiscard]] bool IsFlying() const noexcept { return _needToUpdate; }
    [[nodiscard]] bool IsNeedDestroy() const noexcept { return _isNeedDestroy; }
    [[nodiscard]] std::int32_t index() const noexcept { return _index; }
    [[nodiscard]] std::int32_t idY() const noexcept { return _idY; }
    [[nodiscard]] std::int32_t idX() const noexcept { return _idX; }
    [[nodiscard]] float moveProgress() const noexcept { return _moveProgress; }
    [[nodiscard]] glm::vec3 targetPosition() const noexcept { return _targetPosition; }

    void Update() override;

  private:
    void RequestUpdate(Transform* parent);
    void Land();
    [[nodiscard]] float StackStep() const;

    Ref<Transform> _targetTransform;
    Ref<IResInventory> _resInventory;
    glm::vec3 _targetPosition{0.f};
    std::optional<glm::vec3> _startPosition;
    glm::quat _startRotation{1.f, 0.f, 0.f, 0.f};
    float _progressSpeed = 0.f;
    float _distancePerSecond = kDistancePerSecond;
    float _moveProgress = 0.f;
    float _jumpProgress = 0.f;
    glm::vec3 _jumpShift{0.f};
    bool _needToUpdate = false;
    bool _isUpgrade = false;
    bool _isBuild = false;
    bool _isNeedDestroy = false;
    bool _isCollect = false;  // not used
    std::int32_t _index = 0;
    std::int32_t _idY = 0;
    std::int32_t _idX = 0;
    std::int32_t _resM = 1;
};

}  // namespace hexisle
