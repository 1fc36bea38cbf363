// Tweens: how game code starts tweens, e.g. Tweens::Of(world).LocalMove(t, to, 0.5f).SetEase(..).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/color.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_engine.hpp"

namespace hexisle {

class Object;
class Transform;
class World;

// Every tween runs on game time with the out-quad ease unless told otherwise, takes its start
// value when it begins (after its delay), keeps running while its target is inactive and ends
// silently, without callbacks, when its target is destroyed. Starting a tween never stops
// others on the same target; of two on one value, the newer writes last.
class Tweens {
  public:
    [[nodiscard]] static Tweens Of(World& world);
    explicit Tweens(TweenEngine& engine) noexcept : engine_(&engine) {}

    // --- transforms
    Tween Move(Transform& transform, glm::vec3 position, float seconds) const;
    Tween LocalMove(Transform& transform, glm::vec3 localPosition, float seconds) const;
    Tween LocalMoveX(Transform& transform, float x, float seconds) const;
    Tween LocalMoveY(Transform& transform, float y, float seconds) const;
    Tween LocalMoveZ(Transform& transform, float z, float seconds) const;
    Tween Rotate(Transform& transform, glm::vec3 eulerDegrees, float seconds,
                 RotateMode mode = RotateMode::Shortest) const;
    Tween LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float seconds,
                      RotateMode mode = RotateMode::Shortest) const;
    Tween Scale(Transform& transform, float uniform, float seconds) const;
    Tween Scale(Transform& transform, glm::vec3 scale, float seconds) const;

    // Straight to `position` (world or local) with `jumps` hops of `height` on top; the end is
    // exactly the target.
    Tween Jump(Transform& transform, glm::vec3 position, float height, int jumps,
               float seconds) const;
    Tween LocalJump(Transform& transform, glm::vec3 localPosition, float height, int jumps,
                    float seconds) const;

    // Swings of up to `strength` per axis, `vibrato` a second, each turned by up to
    // `randomnessDegrees`, shrinking to nothing when fading out; ends where it started.
    Tween ShakePosition(Transform& transform, float seconds, glm::vec3 strength, int vibrato = 10,
                        float randomnessDegrees = 90.f, bool fadeOut = true) const;
    Tween ShakePosition(Transform& transform, float seconds, float strength, int vibrato = 10,
                        float randomnessDegrees = 90.f, bool fadeOut = true) const;
    // A seeded shake leaves the shared random stream alone, so a purely decorative one cannot
    // change what the game draws from it.
    Tween ShakeScale(Transform& transform, float seconds, glm::vec3 strength, int vibrato = 10,
                     float randomnessDegrees = 90.f, bool fadeOut = true,
                     std::optional<std::uint32_t> seed = std::nullopt) const;
    Tween ShakeScale(Transform& transform, float seconds, float strength, int vibrato = 10,
                     float randomnessDegrees = 90.f, bool fadeOut = true,
                     std::optional<std::uint32_t> seed = std::nullopt) const;

    // --- colours of anything tintable (texts, images, sprites, renderers)
    Tween Tint(ColorProperty& target, Color color, float seconds) const;
    Tween Fade(ColorProperty& target, float alpha, float seconds) const;

    // --- plain floats, bound to `owner`: the tween dies with it
    // `value` must live as long as `owner`, typically a field of it.
    Tween Float(const Object& owner, float& value, float to, float seconds) const;
    // `setter` gets each new value after the frame's pass.
    Tween Float(const Object& owner, float from, float to, float seconds,
                std::function<void(float)> setter) const;

    // --- sequences; a linked sequence ends silently when its link is destroyed
    TweenSequence Sequence() const;
    TweenSequence Sequence(const Object& link) const;

    // --- control; a stale handle does nothing
    bool Kill(TweenHandle handle, bool complete = false) const;
    int KillTarget(const Object& target, bool complete = false) const;
    [[nodiscard]] bool IsAlive(TweenHandle handle) const noexcept {
        return engine_->IsAlive(handle);
    }
    [[nodiscard]] TweenEngine& engine() const noexcept { return *engine_; }

  private:
    [[nodiscard]] Tween Made(TweenHandle handle) const noexcept { return {*engine_, handle}; }

    TweenEngine* engine_;
};

}  // namespace hexisle
