// The plain records the tween engine keeps per kind: a shared head, then what the kind moves.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/color.hpp"
#include "platform/scene/object.hpp"
#include "platform/tween/shake_pattern.hpp"
#include "platform/tween/tween_timing.hpp"

namespace hexisle {

class Transform;

enum class TweenKind : std::uint8_t { Float, Vector, Rotation, Tint, Jump, Shake, Sequence };

namespace TweenFlag {
inline constexpr std::uint8_t kDead = 1;
inline constexpr std::uint8_t kNested = 2;    // driven by its sequence, not by the frame
inline constexpr std::uint8_t kFinished = 4;  // inside a sequence: has reached its end
}  // namespace TweenFlag

struct TweenHead {
    TweenTiming timing;
    ObjectId target;  // none only for a sequence without a link
    std::uint32_t slot = 0;
    std::uint32_t onComplete = 0;  // callback index; 0 is none
    std::uint8_t flags = 0;

    [[nodiscard]] bool IsDead() const noexcept { return (flags & TweenFlag::kDead) != 0; }
    [[nodiscard]] bool IsNested() const noexcept { return (flags & TweenFlag::kNested) != 0; }
};

// Values mix exactly to their ends: from at 0 and to at 1, whatever the rounding.
template <class T>
[[nodiscard]] inline T MixExact(const T& from, const T& to, float progress) noexcept {
    return from * (1.f - progress) + to * progress;
}

// A float field of a component, or a setter that the engine calls after its pass.
struct FloatTween {
    TweenHead head;
    float from = 0.f;
    float to = 0.f;
    std::uint32_t setter = 0;
    float* value = nullptr;  // last, so the record fills one cache line without padding

    void Capture() noexcept {
        if (value)
            from = *value;
    }
    [[nodiscard]] const void* Target() const noexcept { return value; }
};

enum class VectorProperty : std::uint8_t { Position, LocalPosition, LocalScale };

// Position, local position or scale, all three axes or only some (local X). The values fill the
// head's tail and the pointer comes last, so the record takes 80 bytes instead of 88: tens of
// thousands start at once when an island hides its tiles.
struct VectorTween {
    TweenHead head;
    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    VectorProperty property = VectorProperty::Position;
    std::uint8_t axes = 0b111;
    Transform* transform = nullptr;

    void Capture() noexcept;
    void Apply(float progress) noexcept;
    [[nodiscard]] const void* Target() const noexcept { return transform; }
};

struct RotationTween {
    TweenHead head;
    Transform* transform = nullptr;
    glm::quat from{1.f, 0.f, 0.f, 0.f};
    glm::quat to{1.f, 0.f, 0.f, 0.f};
    glm::vec3 fromEuler{0.f};
    glm::vec3 toEuler{0.f};
    RotateMode mode = RotateMode::Shortest;
    bool local = false;

    void Capture() noexcept;
    void Apply(float progress) noexcept;
    [[nodiscard]] const void* Target() const noexcept { return transform; }
};

// Colour of anything tintable; a channel mask lets a fade touch alpha only.
struct ColorTween {
    TweenHead head;
    ColorProperty* property = nullptr;
    Color from{0.f};
    Color to{0.f};
    std::uint8_t channels = 0b1111;

    void Capture() noexcept;
    void Apply(float progress) noexcept;
    [[nodiscard]] const void* Target() const noexcept { return property; }
};

// Straight to the target with `jumps` hops of `height` on top; laid out as VectorTween, in 88
// bytes instead of 96.
struct JumpTween {
    TweenHead head;
    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    float height = 0.f;
    std::int32_t jumps = 1;
    bool local = false;
    Transform* transform = nullptr;

    void Capture() noexcept;
    void Apply(float progress) noexcept;
    [[nodiscard]] const void* Target() const noexcept { return transform; }
};

enum class ShakeProperty : std::uint8_t { LocalPosition, LocalScale };

struct ShakeTween {
    TweenHead head;
    Transform* transform = nullptr;
    glm::vec3 from{0.f};
    ShakePattern pattern;
    ShakeProperty property = ShakeProperty::LocalPosition;

    void Capture() noexcept;
    void Apply(float progress) noexcept;
    [[nodiscard]] const void* Target() const noexcept { return transform; }
};

// One piece of a sequence's timeline: a tween or a callback at a time.
struct SequenceEntry {
    float start = 0.f;
    float length = 0.f;
    TweenHandle tween;           // none for a callback
    std::uint32_t callback = 0;  // callback index for a callback entry
    bool fired = false;
};

struct SequenceTween {
    TweenHead head;
    std::vector<SequenceEntry> entries;  // in insertion order
    float lastStart = 0.f;               // where Join places the next tween
    float position = 0.f;                // timeline position last played to
    std::int32_t loop = 0;               // loop last played in
};

static_assert(sizeof(VectorTween) <= 80 && sizeof(JumpTween) <= 88,
              "a tween record grew: keep the pointer after the values");

}  // namespace hexisle
