// The game-facing tween calls, each a thin wrapper over one kind of the engine's records.
#include "platform/tween/tweens.hpp"

#include "platform/scene/world.hpp"
#include "platform/tween/tween_system.hpp"

namespace hexisle {
namespace {

// Turns game-facing calls into records of the world's tween engine. Each creating call picks a
// kind, a property and, for vectors and colours, a bit mask of the components meant, then hands
// the arguments to the engine, which checks them and returns a handle. That handle is wrapped with
// the engine for further settings. Overloads taking one number spread it over three axes and
// forward to the vector form.
constexpr std::uint8_t kAxisX = 0b001;
constexpr std::uint8_t kAxisY = 0b010;
constexpr std::uint8_t kAxisZ = 0b100;
constexpr std::uint8_t kAllAxes = 0b111;
constexpr std::uint8_t kAllChannels = 0b1111;
// Bit 3, the fourth channel, matching the place of alpha in the Color built by Fade.
constexpr std::uint8_t kAlpha = 0b1000;

}  // namespace

// The engine is a member of the world's TweenSystem and is only pointed to, so the result must not
// be used after that system is gone.
Tweens Tweens::Of(World& world) {
    return Tweens(world.System<TweenSystem>().engine());
}

Tween Tweens::Move(Transform& transform, glm::vec3 position, float seconds) const {
    return Made(
        engine_->AddVector(transform, VectorProperty::Position, kAllAxes, position, seconds));
}

Tween Tweens::LocalMove(Transform& transform, glm::vec3 localPosition, float seconds) const {
    return Made(engine_->AddVector(transform, VectorProperty::LocalPosition, kAllAxes,
                                   localPosition, seconds));
}

Tween Tweens::LocalMoveX(Transform& transform, float x, float seconds) const {
    // The mask names X alone; the two zeros are fillers, not targets. The Y and Z versions work
    // the same way.
    return Made(engine_->AddVector(transform, VectorProperty::LocalPosition, kAxisX,
                                   glm::vec3(x, 0.f, 0.f), seconds));
}

Tween Tweens::LocalMoveY(Transform& transform, float y, float seconds) const {
    return Made(engine_->AddVector(transform, VectorProperty::LocalPosition, kAxisY,
                                   glm::vec3(0.f, y, 0.f), seconds));
}

Tween Tweens::LocalMoveZ(Transform& transform, float z, float seconds) const {
    return Made(engine_->AddVector(transform, VectorProperty::LocalPosition, kAxisZ,
                                   glm::vec3(0.f, 0.f, z), seconds));
}

Tween Tweens::Rotate(Transform& transform, glm::vec3 eulerDegrees, float seconds,
                     RotateMode mode) const {
    // The flag selects world rather than local rotation; LocalRotate differs in nothing else.
    return Made(engine_->AddRotation(transform, false, mode, eulerDegrees, seconds));
}

Tween Tweens::LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float seconds,
                          RotateMode mode) const {
    return Made(engine_->AddRotation(transform, true, mode, eulerDegrees, seconds));
}

Tween Tweens::Scale(Transform& transform, float uniform, float seconds) const {
    // A uniform 2 becomes (2, 2, 2).
    return Scale(transform, glm::vec3(uniform), seconds);
}

Tween Tweens::Scale(Transform& transform, glm::vec3 scale, float seconds) const {
    return Made(
        engine_->AddVector(transform, VectorProperty::LocalScale, kAllAxes, scale, seconds));
}

Tween Tweens::Jump(Transform& transform, glm::vec3 position, float height, int jumps,
                   float seconds) const {
    return Made(engine_->AddJump(transform, false, position, height, jumps, seconds));
}

Tween Tweens::LocalJump(Transform& transform, glm::vec3 localPosition, float height, int jumps,
                        float seconds) const {
    return Made(engine_->AddJump(transform, true, localPosition, height, jumps, seconds));
}

Tween Tweens::ShakePosition(Transform& transform, float seconds, glm::vec3 strength, int vibrato,
                            float randomnessDegrees, bool fadeOut) const {
    // Despite the name this shakes the local position. No seed is passed, so AddShake falls back
    // on its default; ShakeScale lets the caller choose one.
    return Made(engine_->AddShake(transform, ShakeProperty::LocalPosition, seconds, strength,
                                  vibrato, randomnessDegrees, fadeOut));
}

Tween Tweens::ShakePosition(Transform& transform, float seconds, float strength, int vibrato,
                            float randomnessDegrees, bool fadeOut) const {
    // One strength serves all three axes: 0.5 becomes (0.5, 0.5, 0.5).
    return ShakePosition(transform, seconds, glm::vec3(strength), vibrato, randomnessDegrees,
                         fadeOut);
}

Tween Tweens::ShakeScale(Transform& transform, float seconds, glm::vec3 strength, int vibrato,
                         float randomnessDegrees, bool fadeOut,
                         std::optional<std::uint32_t> seed) const {
    return Made(engine_->AddShake(transform, ShakeProperty::LocalScale, seconds, strength, vibrato,
                                  randomnessDegrees, fadeOut, seed));
}

Tween Tweens::ShakeScale(Transform& transform, float seconds, float strength, int vibrato,
                         float randomnessDegrees, bool fadeOut,
                         std::optional<std::uint32_t> seed) const {
    return ShakeScale(transform, seconds, glm::vec3(strength), vibrato, randomnessDegrees, fadeOut,
                      seed);
}

Tween Tweens::Tint(ColorProperty& target, Color color, float seconds) const {
    // The mask includes alpha, so a tint to a colour with alpha 0 also targets transparency.
    return Made(engine_->AddColor(target, kAllChannels, color, seconds));
}

Tween Tweens::Fade(ColorProperty& target, float alpha, float seconds) const {
    // Black is only a filler: the mask 0b1000 picks alpha and leaves out the other three channels.
    return Made(engine_->AddColor(target, kAlpha, Color(0.f, 0.f, 0.f, alpha), seconds));
}

// Keeps the address of the value, so the field must live as long as the tween; the owner's id
// stands for that lifetime. The value passed as start is provisional: if the field goes from 3 to
// 5 during a delay, the tween starts from 5.
Tween Tweens::Float(const Object& owner, float& value, float to, float seconds) const {
    return Made(engine_->AddFloat(owner, &value, value, to, seconds));
}

Tween Tweens::Float(const Object& owner, float from, float to, float seconds,
                    std::function<void(float)> setter) const {
    // The null field makes the engine use the setter, and `from` then stands as given because
    // there is nothing to capture. An empty setter is rejected with an exception.
    return Made(engine_->AddFloat(owner, nullptr, from, to, seconds, std::move(setter)));
}

TweenSequence Tweens::Sequence() const {
    // Without a link the sequence does not end on account of a lost target of its own.
    return {*engine_, engine_->AddSequence(nullptr)};
}

TweenSequence Tweens::Sequence(const Object& link) const {
    // The link supplies only the object id that the sequence's life is tied to; the tweens placed
    // in it keep their own targets.
    return {*engine_, engine_->AddSequence(&link)};
}

bool Tweens::Kill(TweenHandle handle, bool complete) const {
    return engine_->Kill(handle, complete);
}

int Tweens::KillTarget(const Object& target, bool complete) const {
    return engine_->KillTarget(target, complete);
}

}  // namespace hexisle
