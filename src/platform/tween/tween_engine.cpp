// The tween engine's frame pass, its endings and the delivery of queued setters and callbacks.
#include "platform/tween/tween_engine.hpp"

#include <algorithm>
#include <exception>
#include <type_traits>

#include "platform/core/log.hpp"
#include "platform/scene/transform.hpp"
#include "platform/tween/tween_engine_inl.hpp"

namespace hexisle {
namespace {

// Moves tweens in two phases: a pass over the pools computes values and ends finished tweens while
// only queuing setter and completion calls, then Deliver makes those calls. End marks a record
// dead and gives up its slot and callbacks, but the record keeps its place until CompactPools
// closes the gaps at the start of Advance. Kill and KillTarget take the same route through
// Complete or End and then deliver too. Tickets tie each queued call to its callback, so a release
// in between cancels it.
template <class F>
void CallGuarded(F&& call, ObjectId target) {
    // Like the hooks of components: a failing callback is logged and the others still run.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(e.what(), ObjectRegistry::Find(target));
    }
}

}  // namespace

void TweenEngine::Advance(float gameSeconds, float realSeconds) {
    CompactPools();
    // With both steps at zero no tween moves, yet Deliver below still sends whatever is queued.
    if (gameSeconds > 0.f || realSeconds > 0.f) {
        AdvancePool(floats_, TweenKind::Float, gameSeconds, realSeconds);
        AdvancePool(vectors_, TweenKind::Vector, gameSeconds, realSeconds);
        AdvancePool(rotations_, TweenKind::Rotation, gameSeconds, realSeconds);
        AdvancePool(colors_, TweenKind::Tint, gameSeconds, realSeconds);
        AdvancePool(jumps_, TweenKind::Jump, gameSeconds, realSeconds);
        AdvancePool(shakes_, TweenKind::Shake, gameSeconds, realSeconds);
        AdvanceSequences(gameSeconds, realSeconds);
    }
    Deliver();
}

template <class Record>
void TweenEngine::AdvancePool(TweenPool<Record>& pool, TweenKind kind, float gameSeconds,
                              float realSeconds) {
    // Nothing is destroyed during a pass (no game code runs in it), so a target found alive
    // stays alive until the pass ends; tweens of one target tend to sit side by side.
    ObjectId aliveTarget;
    const std::size_t count = pool.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = pool[i];
        TweenHead& head = record.head;
        // A nested tween is moved by its sequence; stepping it here as well would advance it
        // twice.
        if (head.flags & (TweenFlag::kDead | TweenFlag::kNested))
            continue;
        // With the game paused, steps of 0 and 0.016 leave a game-time tween untouched while a
        // real-time one moves on by 0.016.
        const float step = head.timing.realTime ? realSeconds : gameSeconds;
        if (step <= 0.f)
            continue;
        if (head.target != aliveTarget) {
            if (!ObjectRegistry::IsAlive(head.target)) {
                End(kind, static_cast<std::uint32_t>(i), Release::Now);
                continue;
            }
            aliveTarget = head.target;
        }
        if (Seek(record, head.timing.elapsed + step) == TweenPhase::Finished) {
            // Queued before End, which zeroes onComplete. AfterDelivery then keeps the ticket
            // valid until the call is made.
            QueueCall(head.onComplete, head.target);
            End(kind, static_cast<std::uint32_t>(i), Release::AfterDelivery);
        }
    }
}

// Stores a ticket instead of the function, so a value still waiting is dropped if its setter is
// released first.
void TweenEngine::QueueValue(const FloatTween& record, float value) {
    pendingValues_.push_back({setters_.TicketFor(record.setter), record.head.target, value});
}

TweenHead* TweenEngine::HeadOf(TweenHandle handle) {
    const TweenSlots::Slot* slot = slots_.Find(handle);
    if (!slot)
        return nullptr;
    return Visit(slot->kind, [&](auto& pool) { return &pool[slot->dense].head; });
}

// Jumps a tween to its end and ends it, leaving delivery to the caller. A lost target ends it
// without a completion call.
void TweenEngine::Complete(TweenKind kind, std::uint32_t dense) {
    Visit(kind, [&](auto& pool) {
        auto& record = pool[dense];
        using Record = std::remove_reference_t<decltype(record)>;
        TweenTiming& timing = record.head.timing;
        if (!TargetAlive(record.head.target)) {
            End(kind, dense, Release::Now);
            return;
        }
        const bool endless = timing.IsEndless();
        if constexpr (std::is_same_v<Record, SequenceTween>) {
            // First catches up to the present, or to the end of the delay if that is later:
            // elapsed 0.2 with delay 1 plays at 1, elapsed 1.5 plays at 1.5.
            PlayResult result = PlaySequence(record, std::max(timing.elapsed, timing.delay));
            if (result != PlayResult::TargetLost)
                result = endless
                             ? (PlayTimeline(record, timing.duration) ? PlayResult::Running
                                                                      : PlayResult::TargetLost)
                             : PlaySequence(record, timing.TotalSeconds() + timing.duration + 1.f);
            if (result == PlayResult::TargetLost) {
                End(kind, dense, Release::Now);
                return;
            }
        } else if (endless) {
            // A tween killed before its first advance has no start value yet, and the end value is
            // applied from a captured record.
            if (!timing.started) {
                record.Capture();
                timing.started = true;
            }
            ApplyAt(record, 1.f);
        } else {
            Settle(record);
        }
        if (!endless)
            QueueCall(record.head.onComplete, record.head.target);
        End(kind, dense, Release::AfterDelivery);
    });
}

void TweenEngine::End(TweenKind kind, std::uint32_t dense, Release release) {
    Visit(kind, [&](auto& pool) {
        auto& record = pool[dense];
        using Record = std::remove_reference_t<decltype(record)>;
        // Ending twice must do nothing: the slot and callback indices may already belong to
        // another tween.
        if (record.head.IsDead())
            return;
        pool.MarkDead(record);
        // From here on the handle is stale, although the record stays in the pool.
        slots_.Release(record.head.slot);
        ReleaseCallback(record.head.onComplete, release);
        record.head.onComplete = 0;
        if constexpr (std::is_same_v<Record, FloatTween>) {
            ReleaseSetter(record.setter, release);
            record.setter = 0;
        }
        if constexpr (std::is_same_v<Record, SequenceTween>) {
            // Entries without a tween carry a callback. Nested tweens end with the same release
            // mode, so the last values of a completed sequence still reach their setters.
            for (const SequenceEntry& entry : record.entries) {
                if (entry.tween.IsNone())
                    ReleaseCallback(entry.callback, release);
                else if (const TweenSlots::Slot* slot = slots_.Find(entry.tween))
                    End(slot->kind, slot->dense, release);
            }
        }
    });
}

bool TweenEngine::Kill(TweenHandle handle, bool complete) {
    const TweenSlots::Slot* slot = slots_.Find(handle);
    if (!slot)
        return false;
    // Returns false and changes nothing, as the sequence still refers to this tween.
    if (HeadOf(handle)->IsNested()) {
        Log::Warning("A tween inside a sequence ends with its sequence; kill the sequence instead");
        return false;
    }
    if (complete)
        Complete(slot->kind, slot->dense);
    else
        End(slot->kind, slot->dense, Release::Now);
    // Completion callbacks normally run before Kill returns; when Kill is called from a callback,
    // the outer delivery runs them later.
    Deliver();
    return true;
}

int TweenEngine::KillTarget(const Object& target, bool complete) {
    const ObjectId id = target.id();
    int killed = 0;
    VisitPools([&](auto& pool, TweenKind kind) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const TweenHead& head = pool[i].head;
            // A nested tween on this target is passed over and not counted; it ends only if its
            // sequence does. A sequence counts as one, whatever it contains.
            if (head.IsDead() || head.IsNested() || head.target != id)
                continue;
            if (complete)
                Complete(kind, static_cast<std::uint32_t>(i));
            else
                End(kind, static_cast<std::uint32_t>(i), Release::Now);
            ++killed;
        }
    });
    Deliver();
    return killed;
}

void TweenEngine::Clear() {
    VisitPools([](auto& pool, TweenKind) { pool.Clear(); });
    slots_.ReleaseAll();
    callbacks_.Clear();
    setters_.Clear();
    pendingValues_.clear();
    pendingCalls_.clear();
    callbacksAfterDelivery_.clear();
    settersAfterDelivery_.clear();
}

void TweenEngine::QueueCall(std::uint32_t callback, ObjectId target) {
    if (callback != 0)
        pendingCalls_.push_back({callbacks_.TicketFor(callback), target});
}

// Now changes the entry's generation, which cancels calls already queued; AfterDelivery leaves
// their tickets valid until the queues are empty.
void TweenEngine::ReleaseCallback(std::uint32_t callback, Release release) {
    if (callback == 0)
        return;
    if (release == Release::Now)
        callbacks_.Release(callback);
    else
        callbacksAfterDelivery_.push_back(callback);
}

void TweenEngine::ReleaseSetter(std::uint32_t setter, Release release) {
    if (setter == 0)
        return;
    if (release == Release::Now)
        setters_.Release(setter);
    else
        settersAfterDelivery_.push_back(setter);
}

void TweenEngine::CompactPools() {
    VisitPools([&](auto& pool, TweenKind) {
        // Each record's slot learns its new dense index, so existing handles still find it.
        pool.Compact([&](auto& record, std::size_t index) {
            slots_.Move(record.head.slot, static_cast<std::uint32_t>(index));
        });
    });
}

void TweenEngine::Deliver() {
    if (delivering_)
        return;  // the delivery already running picks up what was queued
    delivering_ = true;
    // A callback may kill its own tween; the hold keeps the running function from being destroyed
    // under it.
    callbacks_.Hold();
    setters_.Hold();
    std::size_t values = 0;
    std::size_t calls = 0;
    // All waiting values go out before each single call. With values A, B and calls X, Y queued,
    // and X queuing value C, the order is A, B, X, C, Y.
    while (values < pendingValues_.size() || calls < pendingCalls_.size()) {
        for (; values < pendingValues_.size(); ++values) {
            // Copied, because the setter may queue more values and make the vector reallocate.
            const PendingValue pending = pendingValues_[values];
            // Checked again here, since an earlier call in this delivery may have destroyed the
            // target.
            if (!TargetAlive(pending.target))
                continue;
            if (auto* setter = setters_.Find(pending.setter))
                CallGuarded([&] { (*setter)(pending.value); }, pending.target);
        }
        if (calls < pendingCalls_.size()) {
            const PendingCall pending = pendingCalls_[calls++];
            if (!TargetAlive(pending.target))
                continue;
            if (auto* action = callbacks_.Find(pending.callback))
                CallGuarded([&] { (*action)(); }, pending.target);
        }
    }
    // Cleared only after the loop, because both counters index from the front of these queues.
    pendingValues_.clear();
    pendingCalls_.clear();
    // Only now can no queued ticket need these entries. Unhold then drops the functions and frees
    // their indices for reuse.
    for (std::uint32_t callback : callbacksAfterDelivery_)
        callbacks_.Release(callback);
    for (std::uint32_t setter : settersAfterDelivery_)
        setters_.Release(setter);
    callbacksAfterDelivery_.clear();
    settersAfterDelivery_.clear();
    callbacks_.Unhold();
    setters_.Unhold();
    delivering_ = false;
}

}  // namespace hexisle
