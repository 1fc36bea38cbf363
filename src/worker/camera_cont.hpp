// CameraCont: the follow camera, trailing the worker at a distance that grows with the hexes
// bought.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "frame/singleton.hpp"
#include "platform/scene/ref.hpp"
#include "production/i_follow_distance.hpp"

namespace hexisle {

class Transform;

// Sits on the camera it moves. Every physics step the camera eases towards the point
// `_distance` behind the worker along its own forward axis; it never turns, so its designer-set
// orientation keeps the worker in view.
class CameraCont : public Singleton<CameraCont>, public IFollowDistance {
  public:
    static constexpr std::string_view kClassName = "CameraCont";
    // Bought hexes from which each camera level starts.
    static constexpr std::int32_t kFirstLevelHexes = 12;
    static constexpr std::int32_t kSecondLevelHexes = 30;

    // Designer-set.
    Ref<Transform> CharacterTransform;
    float _startDistance = 30.f;
    float _distancePerLevel = 10.f;
    float smoothSpeed = 5.5f;  // follow rate per second

    // 0, 1 or 2 by the number of bought hexes.
    [[nodiscard]] int GetLevelCameraDistance() const;
    // Called after each hex purchase.
    void ChangeDistance() override;

    [[nodiscard]] float distance() const noexcept { return _distance; }
    [[nodiscard]] glm::vec3 Offset() const noexcept { return offset; }
    // Where the camera heads this step.
    [[nodiscard]] glm::vec3 DesiredPosition() const;

    void Start() override;
    void FixedUpdate() override;

  private:
    float _distance = 5.f;
    glm::vec3 offset{0.f};
};

}  // namespace hexisle
