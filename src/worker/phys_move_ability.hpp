// PhysMoveAbility: walks the worker where the joystick points, relative to the main camera,
// turning it towards its walk and switching its walk animation and footsteps.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/ref.hpp"
#include "units/ability.hpp"
#include "world/character.hpp"

namespace hexisle {

class AudioSource;
class CharacterController;
class GameObject;
class Joystick;
class Rigidbody;

// Contract:
// - A stick within kDeadZone on both axes stands the worker still (idle animation, footsteps
//   paused); otherwise it walks at Speed × the stick's length, the stick's up pointing away
//   from the camera and its right to the camera's right, falling kFallSpeed to keep grounded.
// - Speed is the designer's until a speed level has been bought: a stored level above 0 is read
//   from the speed table at initialization, and SetSpeed reads it again after each purchase; a
//   stored level the table lacks keeps the designer's Speed.
class PhysMoveAbility : public Ability<Character> {
  public:
    static constexpr float kDeadZone = 0.1f;
    static constexpr float kFallSpeed = 10.f;
    static constexpr std::string_view kNoSpeedForLevel =
        "PhysMoveAbility: no speed for the speed level, keeping the current one";

    // Designer-set unless noted.
    Ref<AudioSource> _sound_walk;
    float Speed = 5.f;  // world units per second; also the turn limit in radians per frame
    Ref<Rigidbody> rb;  // taken at initialization
    Ref<CharacterController> characterController;  // taken at initialization

    void SetSpeed();
    void MoveCh();
    // Entry points for designer bindings.
    void StartMove();
    void StopCh();

    [[nodiscard]] glm::vec3 velocity() const noexcept { return moveV; }

    void Update() override;

  protected:
    void Initialize() override;

  private:
    void PlayState(bool walking);
    [[nodiscard]] const GameObject* CameraObject();

    Ref<Joystick> _joystick;
    glm::vec3 _camForward{0.f};
    Ref<GameObject> _camera;
    glm::vec3 moveV{0.f};
};

}  // namespace hexisle
