// PhysMoveAbility: the worker's walk from the joystick, every frame.
#include "worker/phys_move_ability.hpp"

#include <cmath>

#include "frame/vector_tools.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/camera.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/world.hpp"
#include "worker/ability_player_animate.hpp"
#include "worker/joystick.hpp"
#include "worker/player_config.hpp"
#include "worker/walk_direction.hpp"

namespace hexisle {

namespace {
// Walks the worker from the joystick, relative to the camera. Initialize gathers the controller,
// stick, camera and footstep sound, and Update then runs MoveCh once initialised. MoveCh turns the
// stick into a velocity, and either settles into idle or turns the worker, moves the controller
// and keeps animation and sound going. The stick and camera references may be empty, in which case
// the input reads as zero and the world axes are used.
constexpr glm::vec3 kWorldForward{0.f, 0.f, 1.f};
// Walks this close to the world's forward keep their facing.
constexpr float kKeepFacingDegrees = 1.f;
}  // namespace

void PhysMoveAbility::Initialize() {
    if (CharacterController* controller = unit()->GetComponentInChildren<CharacterController>()) {
        characterController = controller;
        rb = controller->GetComponent<Rigidbody>();
    }
    _joystick = Joystick::Instance();
    if (const Camera* camera = Camera::Main(world()))
        _camera = camera->gameObject();
    // Started once and paused, so walking only resumes it.
    if (AudioSource* footsteps = _sound_walk.get()) {
        footsteps->Play();
        footsteps->Pause();
    }
    // Speed levels bought in earlier runs hold from the first step. Before any purchase (level
    // 0) and for a level the table lacks the designer's speed stays.
    if (const PlayerConfig* config = PlayerConfig::Instance()) {
        // The range is checked here as well as in SetSpeed because SetSpeed accepts level 0, which
        // would replace the designer's speed with the table's first entry, and logs a warning for
        // a level outside the table.
        const std::int32_t level = config->SpeedLevel();
        if (level > 0 && static_cast<std::size_t>(level) < config->Speed().size())
            SetSpeed();
    }
}

void PhysMoveAbility::SetSpeed() {
    const PlayerConfig* config = PlayerConfig::Instance();
    if (!config)
        return;
    const std::int32_t level = config->SpeedLevel();
    const std::vector<float>& table = config->Speed();
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) {
        Log::Warning(kNoSpeedForLevel, this);
        return;
    }
    Speed = table[static_cast<std::size_t>(level)];
}

void PhysMoveAbility::Update() {
    if (IsInitialized())
        MoveCh();
}

void PhysMoveAbility::MoveCh() {
    const GameObject* camera = CameraObject();
    const glm::vec3 cameraRight = camera ? camera->transform().right() : glm::vec3(1.f, 0.f, 0.f);
    // The negated right vector, flattened to the ground, is a quarter turn left of the camera's
    // view; the swapped axes below make up for that. With camera right at (1, 0, 0) this is (-1,
    // 0, 0), and h = 1 gives a velocity of (Speed, 0, 0), v = 1 gives (0, 0, Speed).
    _camForward = Vector3Tools::SetY(-cameraRight, 0.f);

    const Joystick* stick = _joystick.get();
    const float h = stick ? stick->Horizontal() : 0.f;
    const float v = stick ? stick->Vertical() : 0.f;
    moveV = WalkDirection::LookRotation(_camForward) * glm::vec3(v * Speed, 0.f, -h * Speed);

    AudioSource* footsteps = _sound_walk.get();
    // Both axes must be within the dead zone to count as standing. The early return also skips the
    // controller move, so the downward pull applies only while walking.
    if (std::abs(h) <= kDeadZone && std::abs(v) <= kDeadZone) {
        if (footsteps && footsteps->isPlaying())
            footsteps->Pause();
        PlayState(false);
        return;
    }

    Transform& worker = unit()->transform();
    const float fromForward = WalkDirection::Angle(kWorldForward, moveV);
    // An angle of exactly 0 still turns the worker; only angles above 0 and up to the limit are
    // skipped.
    if (!(fromForward > 0.f && fromForward <= kKeepFacingDegrees)) {
        const glm::vec3 facing = WalkDirection::RotateTowards(worker.forward(), moveV, Speed);
        worker.SetRotation(WalkDirection::LookRotation(facing));
    }

    const float dt = world().clock().deltaTime();
    // Velocity times frame time gives the step: at speed 5 and 0.02 s that is 0.1 units. The
    // downward part does not depend on the stick.
    if (CharacterController* controller = characterController.get())
        controller->Move({moveV.x * dt, -kFallSpeed * dt, moveV.z * dt});

    PlayState(true);
    if (footsteps && !footsteps->isPlaying()) {
        // A paused source resumes where it was; one that is stopped, for example after its clip
        // ran out, has to be started again.
        if (footsteps->isPaused())
            footsteps->UnPause();
        else
            footsteps->Play();
    }
}

void PhysMoveAbility::StartMove() {
    if (Joystick* stick = _joystick.get())
        stick->gameObject().SetActive(true);
}

// Idle is requested before the object is switched off. StartMove activates the joystick's object,
// not this one, so it does not reverse this call.
void PhysMoveAbility::StopCh() {
    if (Rigidbody* body = rb.get())
        body->SetVelocity(glm::vec3(0.f));
    PlayState(false);
    gameObject().SetActive(false);
}

// Called every frame from MoveCh; ChangeAnimState ignores a repeated state, so the clip is not
// restarted.
void PhysMoveAbility::PlayState(bool walking) {
    if (AbilityPlayerAnimate* animate = unit()->GetAbility<AbilityPlayerAnimate>())
        animate->ChangeAnimState(walking ? animate->Move : animate->Idle);
}

const GameObject* PhysMoveAbility::CameraObject() {
    // The main camera may come up after the worker; until then the walk follows the world axes.
    if (!_camera)
        if (const Camera* camera = Camera::Main(world()))
            _camera = camera->gameObject();
    return _camera.get();
}

}  // namespace hexisle
