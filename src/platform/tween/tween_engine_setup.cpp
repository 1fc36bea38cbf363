// Creating tweens and sequences, and the settings that shape them before they run.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/random.hpp"
#include "platform/scene/transform.hpp"
#include "platform/tween/tween_engine.hpp"
#include "platform/tween/tween_engine_inl.hpp"

namespace hexisle {
namespace {

// Builds tween records and puts them in the pool of their kind, reachable through a slot. A
// creating call checks its arguments, fills the head and the kind's own fields, and takes a slot
// whose dense index is the pool's size at that moment, so the record must be appended before
// anything else joins that pool. Start values are not read here but when the clock first passes
// the delay, which leaves room for the setters. Sequences begin at zero length and grow as tweens,
// gaps and callbacks are placed on their timeline.
[[noreturn, gnu::cold]] void RejectSeconds(float seconds, const char* what) {
    throw std::invalid_argument(
        std::string(what) +
        " must be a finite number of seconds, not negative: " + std::to_string(seconds));
}

[[noreturn, gnu::cold]] void RejectInfinite(const char* what) {
    throw std::invalid_argument(std::string(what) + " must be finite");
}

// Checked on every tween made, tens of thousands in a frame that hides an island: the check is
// inline and only the message is out of the way.
inline void RequireSeconds(float seconds, const char* what) {
    // The finite test is what catches NaN, since NaN < 0 is false. Zero passes and makes an
    // instant tween, which Locate reports as finished as soon as its delay is over.
    if (!std::isfinite(seconds) || seconds < 0.f) [[unlikely]]
        RejectSeconds(seconds, what);
}

inline void RequireFinite(glm::vec3 value, const char* what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) [[unlikely]]
        RejectInfinite(what);
}

// Used where a record is built on the stack and then moved in by Register; the slot index is still
// 0 here and is filled in there.
TweenHead HeadFor(ObjectId target, float seconds) {
    RequireSeconds(seconds, "Tween duration");
    TweenHead head;
    head.target = target;
    head.timing.SetDuration(seconds);
    return head;
}

}  // namespace

// Makes the record directly in the pool instead of moving a finished one in. The returned
// reference points into the pool's vector, so it is good only until the next record is added to or
// compacted in that pool.
template <class Record>
Record& TweenEngine::Emplace(TweenPool<Record>& pool, TweenKind kind, ObjectId target,
                             float seconds, TweenHandle& handle) {
    // Checked before a slot is taken, so a rejected duration leaves nothing to undo.
    RequireSeconds(seconds, "Tween duration");
    handle = slots_.Acquire(kind, static_cast<std::uint32_t>(pool.size()));
    Record* record;
    try {
        record = &pool.Emplace();
    } catch (...) {
        // Growing the pool can run out of memory. Without this the slot would stay live and point
        // one past the last record; releasing it also bumps the generation, so the handle already
        // written is stale.
        slots_.Release(handle.index);
        throw;
    }
    record->head.target = target;
    record->head.slot = handle.index;
    record->head.timing.SetDuration(seconds);
    return *record;
}

template <class Record>
TweenHandle TweenEngine::Register(TweenPool<Record>& pool, TweenKind kind, Record record) {
    // With five records in the pool the new one lands at index 5, which is the size before the
    // append.
    const TweenHandle handle = slots_.Acquire(kind, static_cast<std::uint32_t>(pool.size()));
    record.head.slot = handle.index;
    pool.Add(std::move(record));
    return handle;
}

TweenHandle TweenEngine::AddFloat(const Object& owner, float* value, float from, float to,
                                  float seconds, std::function<void(float)> setter) {
    FloatTween record;
    // Comes before the setter is stored, so a bad duration throws without leaving a setter behind.
    record.head = HeadFor(owner.id(), seconds);
    record.value = value;
    // Final only for a setter tween. With a field, Capture overwrites it with the field's value at
    // the start.
    record.from = from;
    record.to = to;
    if (!value) {
        if (!setter)
            throw std::invalid_argument("A float tween needs a field or a setter");
        record.setter = setters_.Add(std::move(setter));
    }
    return Register(floats_, TweenKind::Float, std::move(record));
}

TweenHandle TweenEngine::AddVector(Transform& transform, VectorProperty property, std::uint8_t axes,
                                   glm::vec3 to, float seconds) {
    RequireFinite(to, "Tween target");
    // Built in place: starting a tween is the hot half of hiding or revealing many tiles.
    TweenHandle handle;
    VectorTween& record = Emplace(vectors_, TweenKind::Vector, transform.id(), seconds, handle);
    record.transform = &transform;
    record.property = property;
    record.axes = axes;
    record.to = to;
    return handle;
}

TweenHandle TweenEngine::AddRotation(Transform& transform, bool local, RotateMode mode,
                                     glm::vec3 eulerDegrees, float seconds) {
    RequireFinite(eulerDegrees, "Rotation target");
    RotationTween record;
    record.head = HeadFor(transform.id(), seconds);
    record.transform = &transform;
    record.local = local;
    record.mode = mode;
    record.toEuler = eulerDegrees;
    // Both forms are kept because an orientation cannot tell 0 from 360 degrees, while a FullTurn
    // rotation needs the whole angle.
    record.to = Transform::FromEuler(eulerDegrees);
    return Register(rotations_, TweenKind::Rotation, std::move(record));
}

TweenHandle TweenEngine::AddColor(ColorProperty& property, std::uint8_t channels, Color to,
                                  float seconds) {
    // A cross-cast: ColorProperty carries no id of its own here, and the engine needs an object id
    // to tell whether the target is still alive.
    const auto* object = dynamic_cast<const Object*>(&property);
    if (!object)
        throw std::invalid_argument("A colour tween needs a target that is a scene object");
    ColorTween record;
    record.head = HeadFor(object->id(), seconds);
    record.property = &property;
    record.channels = channels;
    record.to = to;
    return Register(colors_, TweenKind::Tint, std::move(record));
}

TweenHandle TweenEngine::AddJump(Transform& transform, bool local, glm::vec3 to, float height,
                                 int jumps, float seconds) {
    RequireFinite(to, "Jump target");
    if (jumps < 1)
        throw std::invalid_argument("A jump needs at least one hop, not " + std::to_string(jumps));
    if (!std::isfinite(height))
        throw std::invalid_argument("Jump height must be finite");
    JumpTween record;
    record.head = HeadFor(transform.id(), seconds);
    record.transform = &transform;
    record.local = local;
    record.to = to;
    record.height = height;
    record.jumps = jumps;
    return Register(jumps_, TweenKind::Jump, std::move(record));
}

TweenHandle TweenEngine::AddShake(Transform& transform, ShakeProperty property, float seconds,
                                  glm::vec3 strength, int vibrato, float randomnessDegrees,
                                  bool fadeOut, std::optional<std::uint32_t> seed) {
    RequireFinite(strength, "Shake strength");
    ShakeTween record;
    record.head = HeadFor(transform.id(), seconds);
    // The swings are the shape of a shake; an ease on top would only bunch them up.
    record.head.timing.ease = Ease::Linear;
    record.transform = &transform;
    record.property = property;
    record.pattern.strength = strength;
    record.pattern.randomnessDegrees = std::clamp(randomnessDegrees, 0.f, 180.f);
    record.pattern.fadeOut = fadeOut;
    // The duration has already passed the check in HeadFor, so the segment count is never computed
    // from a negative or infinite time.
    record.pattern.segments = ShakePattern::SegmentsFor(vibrato, seconds);
    // Tests whether a seed was given, not its value, so 0 is a usable seed.
    record.pattern.SetSeed(seed ? *seed
                                : static_cast<std::uint32_t>(
                                      Random::Shared().Range(0, std::numeric_limits<int>::max())));
    return Register(shakes_, TweenKind::Shake, std::move(record));
}

TweenHandle TweenEngine::AddSequence(const Object* link) {
    SequenceTween record;
    // A null link gives the none id, which TargetAlive counts as alive.
    record.head = HeadFor(link ? link->id() : ObjectId{}, 0.f);
    record.head.timing.ease = Ease::Linear;
    return Register(sequences_, TweenKind::Sequence, std::move(record));
}

// --- settings

void TweenEngine::SetEase(TweenHandle handle, Ease ease) {
    // Sequences keep their linear ease, so the request is ignored for them, as it is for stale
    // handles. Nested tweens may still change ease, because it does not affect their length.
    const TweenSlots::Slot* slot = slots_.Find(handle);
    if (slot && slot->kind != TweenKind::Sequence)
        HeadOf(handle)->timing.ease = ease;
}

void TweenEngine::SetDelay(TweenHandle handle, float seconds) {
    RequireSeconds(seconds, "Tween delay");
    TweenHead* head = HeadOf(handle);
    if (!head)
        return;
    // Insert copied the tween's total length into the sequence; a later change of delay or loops
    // would leave that copy wrong.
    if (head->IsNested())
        throw std::logic_error("Set the delay of a tween before it joins a sequence");
    head->timing.delay = seconds;
}

void TweenEngine::SetLoops(TweenHandle handle, int count, LoopType type) {
    TweenHead* head = HeadOf(handle);
    if (!head)
        return;
    if (head->IsNested())
        throw std::logic_error("Set the loops of a tween before it joins a sequence");
    // Any negative count means endless and 0 is raised to 1, so the stored value is either -1 or
    // at least 1.
    head->timing.loops = count < 0 ? kEndlessLoops : std::max(count, 1);
    head->timing.loopType = type;
}

void TweenEngine::SetRealTime(TweenHandle handle, bool realTime) {
    if (TweenHead* head = HeadOf(handle))
        head->timing.realTime = realTime;
}

void TweenEngine::SetOnComplete(TweenHandle handle, std::function<void()> action) {
    TweenHead* head = HeadOf(handle);
    if (!head)
        return;
    // The old callback is given back before its index is overwritten. An empty action just clears
    // the callback, as index 0 is none.
    callbacks_.Release(head->onComplete);
    head->onComplete = action ? callbacks_.Add(std::move(action)) : 0;
}

// --- sequences

SequenceTween& TweenEngine::SequenceFor(TweenHandle handle) {
    // The slot is used without a null test: callers must have checked that the handle is alive.
    const TweenSlots::Slot* slot = slots_.Find(handle);
    if (slot->kind != TweenKind::Sequence)
        throw std::invalid_argument("This tween is not a sequence");
    return sequences_[slot->dense];
}

// A nested sequence is closed because its parent has already recorded its length. This also rules
// out cycles: once A has joined B, A accepts nothing, B included.
void TweenEngine::RequireOpen(const SequenceTween& sequence) const {
    if (sequence.head.timing.started || sequence.head.IsNested())
        throw std::logic_error(
            "A sequence can only be filled before it starts and before it joins another");
}

// All checks come before the first change, so a refused insert leaves both tweens as they were. If
// either handle is stale, the call does nothing.
void TweenEngine::Insert(TweenHandle sequence, float at, TweenHandle tween) {
    RequireSeconds(at, "Sequence insert time");
    if (!IsAlive(sequence) || !IsAlive(tween))
        return;
    if (sequence == tween)
        throw std::invalid_argument("A sequence cannot hold itself");
    SequenceTween& owner = SequenceFor(sequence);
    RequireOpen(owner);
    TweenHead& child = *HeadOf(tween);
    if (child.IsNested())
        throw std::logic_error("A tween can join only one sequence");
    // A tween still waiting out its delay is not marked started, so the elapsed time is tested
    // too.
    if (child.timing.started || child.timing.elapsed > 0.f)
        throw std::logic_error("A tween can only join a sequence before it starts");
    if (child.timing.IsEndless())
        throw std::invalid_argument("An endless tween cannot join a sequence");
    child.flags |= TweenFlag::kNested;
    // Delay and loops count: a delay of 0.5 and two loops of 1 second take 2.5 seconds of the
    // timeline.
    const float length = child.timing.TotalSeconds();
    owner.entries.push_back({at, length, tween, 0, false});
    owner.lastStart = at;
    // The timeline only grows. In a sequence of 3 seconds, a 1-second tween at 0.5 changes
    // nothing, while at 2.5 it stretches the sequence to 3.5.
    owner.head.timing.SetDuration(std::max(owner.head.timing.duration, at + length));
}

void TweenEngine::Append(TweenHandle sequence, TweenHandle tween) {
    // A stale sequence reads as 0 seconds here, and Insert then ignores it.
    Insert(sequence, SequenceSeconds(sequence), tween);
}

void TweenEngine::Join(TweenHandle sequence, TweenHandle tween) {
    // lastStart is set by Insert alone, so a callback or interval added in between does not shift
    // where Join places the tween.
    if (IsAlive(sequence))
        Insert(sequence, SequenceFor(sequence).lastStart, tween);
}

void TweenEngine::AppendInterval(TweenHandle sequence, float seconds) {
    RequireSeconds(seconds, "Sequence interval");
    if (!IsAlive(sequence))
        return;
    SequenceTween& owner = SequenceFor(sequence);
    RequireOpen(owner);
    // Adds no entry, only length: after 0.5 on a 2-second sequence, the next Append starts at 2.5.
    owner.head.timing.SetDuration(owner.head.timing.duration + seconds);
}

void TweenEngine::InsertCallback(TweenHandle sequence, float at, std::function<void()> action) {
    RequireSeconds(at, "Sequence callback time");
    if (!IsAlive(sequence) || !action)
        return;
    SequenceTween& owner = SequenceFor(sequence);
    RequireOpen(owner);
    // The action is stored only after RequireOpen has passed, so a refused call keeps no callback.
    // Its length is 0, so callbacks appended in a row share one time.
    owner.entries.push_back({at, 0.f, TweenHandle{}, callbacks_.Add(std::move(action)), false});
    owner.head.timing.SetDuration(std::max(owner.head.timing.duration, at));
}

void TweenEngine::AppendCallback(TweenHandle sequence, std::function<void()> action) {
    InsertCallback(sequence, SequenceSeconds(sequence), std::move(action));
}

// The length of one pass, without the sequence's own delay or loops; 0 for a stale handle or a
// tween that is not a sequence.
float TweenEngine::SequenceSeconds(TweenHandle sequence) const noexcept {
    const TweenSlots::Slot* slot = slots_.Find(sequence);
    return slot && slot->kind == TweenKind::Sequence ? sequences_[slot->dense].head.timing.duration
                                                     : 0.f;
}

}  // namespace hexisle
