// How each kind of tween takes its start value and writes its value at a progress.
#include "platform/tween/tween_records.hpp"

#include <cmath>

#include "platform/scene/transform.hpp"

namespace hexisle {
namespace {

// Capture stores the target's present value as the start, and Apply writes the mix of that start
// and the end for a given progress, so Apply needs an earlier Capture. Progress may come in any
// order, because the start is kept apart from what is written. Vector tweens reach their transform
// through Read and Write, while the other kinds call their target directly. Target pointers are
// used unchecked, so the target must be alive.
glm::vec3 Read(const Transform& transform, VectorProperty property) noexcept {
    switch (property) {
        case VectorProperty::Position:
            return transform.position();
        case VectorProperty::LocalPosition:
            return transform.localPosition();
        case VectorProperty::LocalScale:
            return transform.localScale();
    }
    return glm::vec3(0.f);
}

void Write(Transform& transform, VectorProperty property, glm::vec3 value) noexcept {
    switch (property) {
        case VectorProperty::Position:
            transform.SetPosition(value);
            break;
        case VectorProperty::LocalPosition:
            transform.SetLocalPosition(value);
            break;
        case VectorProperty::LocalScale:
            transform.SetLocalScale(value);
            break;
    }
}

// Height over the straight line: a parabola per hop, 1 at the middle of each hop, 0 between.
float HopAt(float progress, std::int32_t jumps) noexcept {
    // With 2 jumps, progress 0.25 gives hops 0.5 and height 1, the top of the first hop; progress
    // 0.5 gives within 0 and height 0, the landing between hops.
    const float hops = progress * static_cast<float>(jumps);
    const float within = hops - std::floor(hops);
    return 4.f * within * (1.f - within);
}

}  // namespace

void VectorTween::Capture() noexcept {
    from = Read(*transform, property);
}

void VectorTween::Apply(float progress) noexcept {
    const glm::vec3 mixed = MixExact(from, to, progress);
    if (axes == 0b111) {
        Write(*transform, property, mixed);
        return;
    }
    // Other axes keep what they have now: another tween may be moving them.
    glm::vec3 value = Read(*transform, property);
    // Bit n of the mask stands for component n, so 0b010 writes y alone.
    for (int axis = 0; axis < 3; ++axis)
        if (axes & (1U << axis))
            value[axis] = mixed[axis];
    Write(*transform, property, value);
}

void RotationTween::Capture() noexcept {
    from = local ? transform->localRotation() : transform->rotation();
    fromEuler = Transform::ToEuler(from);
}

void RotationTween::Apply(float progress) noexcept {
    glm::quat value;
    // The ends skip the mixing, so the tween rests on exactly the stored rotation. In between,
    // FullTurn mixes angles: from 0 to 360 degrees it passes 180 halfway, where slerp would see
    // two equal orientations and not turn.
    if (progress == 0.f)
        value = from;
    else if (progress == 1.f)
        value = to;
    else if (mode == RotateMode::FullTurn)
        value = Transform::FromEuler(MixExact(fromEuler, toEuler, progress));
    else
        value = glm::slerp(from, to, progress);
    if (local)
        transform->SetLocalRotation(value);
    else
        transform->SetRotation(value);
}

void ColorTween::Capture() noexcept {
    from = property->color();
}

void ColorTween::Apply(float progress) noexcept {
    const Color mixed = MixExact(from, to, progress);
    if (channels == 0b1111) {
        property->SetColor(mixed);
        return;
    }
    // Read anew on each call, so channels outside the mask keep what others wrote since Capture.
    Color value = property->color();
    for (int channel = 0; channel < 4; ++channel)
        if (channels & (1U << channel))
            value[channel] = mixed[channel];
    property->SetColor(value);
}

void JumpTween::Capture() noexcept {
    from = local ? transform->localPosition() : transform->position();
}

void JumpTween::Apply(float progress) noexcept {
    glm::vec3 value = MixExact(from, to, progress);
    // An ease may overshoot, and without this test progress 1.1 with one jump would begin a second
    // hop at 0.36 of the height.
    if (progress > 0.f && progress < 1.f)
        value.y += height * HopAt(progress, jumps);
    if (local)
        transform->SetLocalPosition(value);
    else
        transform->SetPosition(value);
}

void ShakeTween::Capture() noexcept {
    from = property == ShakeProperty::LocalScale ? transform->localScale()
                                                 : transform->localPosition();
}

void ShakeTween::Apply(float progress) noexcept {
    // The offset goes on the captured start, not the present value, so swings do not add up over
    // the frames.
    const glm::vec3 value = from + pattern.OffsetAt(progress);
    if (property == ShakeProperty::LocalScale)
        transform->SetLocalScale(value);
    else
        transform->SetLocalPosition(value);
}

}  // namespace hexisle
