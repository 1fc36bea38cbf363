// The tween engine: pools of tween records per kind, their handles, callbacks and the frame pass.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/color.hpp"
#include "platform/scene/object.hpp"
#include "platform/tween/callback_store.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_pool.hpp"
#include "platform/tween/tween_records.hpp"
#include "platform/tween/tween_slots.hpp"

namespace hexisle {

class Transform;

// No game code runs inside a pass over the pools: setters and callbacks are queued and called
// after it, so they may create and kill tweens freely. A tween whose target is destroyed ends
// without any call; one on a deactivated target runs on. Game code reaches this through Tweens.
class TweenEngine {
  public:
    TweenEngine() = default;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // --- creation: each tween takes its start value when it first advances (after its delay)
    [[nodiscard]] TweenHandle AddFloat(const Object& owner, float* value, float from, float to,
                                       float seconds, std::function<void(float)> setter = {});
    [[nodiscard]] TweenHandle AddVector(Transform& transform, VectorProperty property,
                                        std::uint8_t axes, glm::vec3 to, float seconds);
    [[nodiscard]] TweenHandle AddRotation(Transform& transform, bool local, RotateMode mode,
                                          glm::vec3 eulerDegrees, float seconds);
    [[nodiscard]] TweenHandle AddColor(ColorProperty& property, std::uint8_t channels, Color to,
                                       float seconds);
    [[nodiscard]] TweenHandle AddJump(Transform& transform, bool local, glm::vec3 to, float height,
                                      int jumps, float seconds);
    // Without a seed the shake draws one from the shared random stream.
    [[nodiscard]] TweenHandle AddShake(Transform& transform, ShakeProperty property, float seconds,
                                       glm::vec3 strength, int vibrato, float randomnessDegrees,
                                       bool fadeOut,
                                       std::optional<std::uint32_t> seed = std::nullopt);
    // A sequence with a link ends silently when the link is destroyed.
    [[nodiscard]] TweenHandle AddSequence(const Object* link);

    // --- settings; a stale handle is ignored
    void SetEase(TweenHandle handle, Ease ease);
    void SetDelay(TweenHandle handle, float seconds);
    void SetLoops(TweenHandle handle, int count, LoopType type);
    void SetRealTime(TweenHandle handle, bool realTime);
    void SetOnComplete(TweenHandle handle, std::function<void()> action);

    // --- sequences: fill them before they first advance; a tween joins before it starts
    void Insert(TweenHandle sequence, float at, TweenHandle tween);
    void Append(TweenHandle sequence, TweenHandle tween);
    void Join(TweenHandle sequence, TweenHandle tween);
    void AppendInterval(TweenHandle sequence, float seconds);
    void InsertCallback(TweenHandle sequence, float at, std::function<void()> action);
    void AppendCallback(TweenHandle sequence, std::function<void()> action);
    // Length of one pass through the sequence; 0 for a stale handle.
    [[nodiscard]] float SequenceSeconds(TweenHandle sequence) const noexcept;

    // --- control
    // Completing moves the tween to its end and reports completion, except for endless loops,
    // which only take their end value. Tweens inside a sequence end with their sequence.
    bool Kill(TweenHandle handle, bool complete = false);
    // Kills the tweens and sequences whose target (or link) is `target`; returns how many.
    int KillTarget(const Object& target, bool complete = false);
    // Ends everything without callbacks.
    void Clear();
    [[nodiscard]] bool IsAlive(TweenHandle handle) const noexcept {
        return slots_.Find(handle) != nullptr;
    }
    [[nodiscard]] std::size_t liveCount() const noexcept { return slots_.liveCount(); }

    // --- frame: game-time tweens advance by `gameSeconds`, real-time ones by `realSeconds`
    void Advance(float gameSeconds, float realSeconds);

  private:
    // When an ended tween's callbacks go: at once (nothing of it may run any more) or after the
    // queued calls, which may still include its completion and its last value.
    enum class Release : std::uint8_t { Now, AfterDelivery };
    enum class PlayResult : std::uint8_t { Waiting, Running, Finished, TargetLost };

    struct PendingValue {
        CallbackStore<void(float)>::Ticket setter;
        ObjectId target;
        float value;
    };
    struct PendingCall {
        CallbackStore<void()>::Ticket callback;
        ObjectId target;
    };

    template <class F>
    decltype(auto) Visit(TweenKind kind, F&& visit);
    template <class F>
    void VisitPools(F&& visit);
    [[nodiscard]] TweenHead* HeadOf(TweenHandle handle);
    [[nodiscard]] SequenceTween& SequenceFor(TweenHandle handle);

    template <class Record>
    TweenHandle Register(TweenPool<Record>& pool, TweenKind kind, Record record);
    // A fresh record with its head set, already in its pool under `handle`.
    template <class Record>
    Record& Emplace(TweenPool<Record>& pool, TweenKind kind, ObjectId target, float seconds,
                    TweenHandle& handle);
    template <class Record>
    void AdvancePool(TweenPool<Record>& pool, TweenKind kind, float gameSeconds, float realSeconds);
    template <class Record>
    [[gnu::always_inline]] TweenPhase Seek(Record& record, float elapsed);
    template <class Record>
    void Settle(Record& record);
    template <class Record>
    void ApplyAt(Record& record, float progress) {
        record.Apply(progress);
    }
    void ApplyAt(FloatTween& record, float progress) {
        const float value = MixExact(record.from, record.to, progress);
        if (record.value)
            *record.value = value;
        else
            QueueValue(record, value);
    }
    void QueueValue(const FloatTween& record, float value);

    void AdvanceSequences(float gameSeconds, float realSeconds);
    PlayResult PlaySequence(SequenceTween& sequence, float elapsed);
    bool PlayTimeline(SequenceTween& sequence, float target);
    bool SeekChild(const SequenceEntry& entry, float elapsed, bool forward);
    void RequireOpen(const SequenceTween& sequence) const;

    void Complete(TweenKind kind, std::uint32_t dense);
    void End(TweenKind kind, std::uint32_t dense, Release release);
    void QueueCall(std::uint32_t callback, ObjectId target);
    void ReleaseCallback(std::uint32_t callback, Release release);
    void ReleaseSetter(std::uint32_t setter, Release release);
    void CompactPools();
    void Deliver();

    TweenSlots slots_;
    TweenPool<FloatTween> floats_;
    TweenPool<VectorTween> vectors_;
    TweenPool<RotationTween> rotations_;
    TweenPool<ColorTween> colors_;
    TweenPool<JumpTween> jumps_;
    TweenPool<ShakeTween> shakes_;
    TweenPool<SequenceTween> sequences_;

    CallbackStore<void()> callbacks_;
    CallbackStore<void(float)> setters_;
    std::vector<PendingValue> pendingValues_;
    std::vector<PendingCall> pendingCalls_;
    std::vector<std::uint32_t> callbacksAfterDelivery_;
    std::vector<std::uint32_t> settersAfterDelivery_;
    bool delivering_ = false;
};

}  // namespace hexisle
