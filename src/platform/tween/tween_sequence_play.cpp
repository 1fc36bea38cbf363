// Sequences: a timeline of tweens and callbacks, played forwards and back through its loops.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/tween/tween_engine.hpp"
#include "platform/tween/tween_engine_inl.hpp"

namespace hexisle {

// Plays top-level sequences by the frame's time and passes that time down to their children.
// PlaySequence turns a clock into a loop and a position, PlayTimeline moves from the last position
// to the new one, and SeekChild sets a child to its own time, entering PlaySequence again for a
// nested sequence. The stored loop and position, the fired marks and kFinished remember what was
// already played, so calls are not queued twice on the way forwards. A lost target is reported
// back up and ends the outer sequence without its completion call.
void TweenEngine::AdvanceSequences(float gameSeconds, float realSeconds) {
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceTween& sequence = sequences_[i];
        TweenHead& head = sequence.head;
        if (head.flags & (TweenFlag::kDead | TweenFlag::kNested))
            continue;
        const float step = head.timing.realTime ? realSeconds : gameSeconds;
        // A stopped game clock holds game-time sequences still while real-time ones go on.
        if (step <= 0.f)
            continue;
        const auto dense = static_cast<std::uint32_t>(i);
        if (!TargetAlive(head.target)) {
            End(TweenKind::Sequence, dense, Release::Now);
            continue;
        }
        switch (PlaySequence(sequence, head.timing.elapsed + step)) {
            case PlayResult::TargetLost:
                End(TweenKind::Sequence, dense, Release::Now);
                break;
            case PlayResult::Finished:
                // The completion call is only queued here, so End is told to release after
                // delivery; a lost target queues no completion and releases now.
                QueueCall(head.onComplete, head.target);
                End(TweenKind::Sequence, dense, Release::AfterDelivery);
                break;
            case PlayResult::Waiting:
            case PlayResult::Running:
                break;
        }
    }
}

// Takes an absolute clock, not a step, so a parent can also send a nested sequence back. Whole
// loops between the old and new place are played first, then the rest up to the new position.
TweenEngine::PlayResult TweenEngine::PlaySequence(SequenceTween& sequence, float elapsed) {
    TweenTiming& timing = sequence.head.timing;
    timing.elapsed = elapsed;
    const float local = elapsed - timing.delay;
    if (local < 0.f) {
        if (!timing.started)
            return PlayResult::Waiting;
        // Only a parent that rewinds takes a nested sequence back before its delay.
        sequence.loop = 0;
        // Position 0 takes the children that had begun back to their starts.
        return PlayTimeline(sequence, 0.f) ? PlayResult::Waiting : PlayResult::TargetLost;
    }
    if (!timing.started) {
        timing.started = true;
        // Entries arrive in insertion order, but PlayTimeline walks them in time order and, going
        // back, in reverse. The stable sort lets entries with equal starts keep their insertion
        // order.
        std::stable_sort(
            sequence.entries.begin(), sequence.entries.end(),
            [](const SequenceEntry& a, const SequenceEntry& b) { return a.start < b.start; });
        sequence.position = 0.f;
        sequence.loop = 0;
    }

    const float span = timing.duration;
    const bool yoyo = timing.loopType == LoopType::Yoyo;
    int targetLoop = 0;
    float targetPosition = 0.f;
    // Without length there is nothing to divide by: the entries at time 0 are played and the
    // sequence is finished at once.
    bool finished = span <= 0.f;
    if (!finished) {
        const float cycles = local / span;
        float whole = std::floor(cycles);
        float within = cycles - whole;
        const int loops = std::max(timing.loops, 1);
        // Pins the end to the last loop. With span 2, 3 loops and local 6.5, cycles is 3.25, so
        // loop 2 is played to its end instead of a fourth loop being entered.
        if (!timing.IsEndless() && whole >= static_cast<float>(loops)) {
            finished = true;
            whole = static_cast<float>(loops - 1);
            within = 1.f;
        } else if (timing.IsEndless() && whole >= 2.f) {
            // Keeps the clock small; an even step keeps the back-and-forth parity.
            const float drop = whole - std::fmod(whole, 2.f);
            // The clock, whole and the stored loop all drop by the same amount, so the loops still
            // to play stay the same. At whole 2 with stored loop 1, drop is 2, leaving target 0
            // and stored loop -1: still one wrap.
            timing.elapsed -= drop * span;
            whole -= drop;
            sequence.loop -= static_cast<int>(drop);
        }
        targetLoop = static_cast<int>(whole);
        const bool forward = !yoyo || targetLoop % 2 == 0;
        targetPosition = (forward ? within : 1.f - within) * span;
    }

    if (targetLoop < sequence.loop) {
        sequence.loop = targetLoop;  // a parent rewinding: straight there
    } else {
        // Loops skipped whole in one frame are not played; the parity of the rest is kept.
        const int wraps = targetLoop - sequence.loop;
        // An even number of loops is skipped, so the direction stays right: 5 wraps leave 1 to
        // play, 4 leave 2.
        if (wraps > 2)
            sequence.loop = targetLoop - (wraps % 2 == 0 ? 2 : 1);
        while (sequence.loop < targetLoop) {
            // The stored loop can be negative after the wrap above; -1 still counts as odd here.
            const bool forward = !yoyo || (sequence.loop & 1) == 0;
            if (!PlayTimeline(sequence, forward ? span : 0.f))
                return PlayResult::TargetLost;
            ++sequence.loop;
            // A restarting loop goes back to 0 to rearm callbacks and reset children before the
            // next pass; a back-and-forth one simply turns at the end.
            if (!yoyo && !PlayTimeline(sequence, 0.f))
                return PlayResult::TargetLost;
        }
    }
    if (!PlayTimeline(sequence, targetPosition))
        return PlayResult::TargetLost;
    return finished ? PlayResult::Finished : PlayResult::Running;
}

// Forwards, in time order, each entry that the new position has reached takes its time; back,
// in reverse order, each one that the position left. Returns false when a target is gone.
bool TweenEngine::PlayTimeline(SequenceTween& sequence, float target) {
    // Equal counts as forwards, so on the first play, with both at 0, entries at time 0 are still
    // reached.
    if (target >= sequence.position) {
        for (SequenceEntry& entry : sequence.entries) {
            if (entry.start > target)
                continue;
            if (entry.tween.IsNone()) {
                // Each forward pass scans from the first entry, so the mark stops a passed
                // callback from being queued again.
                if (!entry.fired) {
                    entry.fired = true;
                    QueueCall(entry.callback, sequence.head.target);
                }
                continue;
            }
            if (!SeekChild(entry, std::min(target - entry.start, entry.length), true))
                return false;
        }
    } else {
        // When two children move the same value, the earlier one writes last on the way back,
        // leaving the value as it was before the later one began.
        for (auto it = sequence.entries.rbegin(); it != sequence.entries.rend(); ++it) {
            SequenceEntry& entry = *it;
            if (entry.tween.IsNone()) {
                // Going back only rearms callbacks and queues none: from 2 to 1, one at 1.5 is
                // ready to fire on the next forward pass.
                if (entry.start >= target)
                    entry.fired = false;
                continue;
            }
            // A child that ended by the new position keeps its end value.
            if (target >= entry.start + entry.length)
                continue;
            if (!SeekChild(entry, std::max(target - entry.start, 0.f), false))
                return false;
        }
    }
    sequence.position = target;
    return true;
}

bool TweenEngine::SeekChild(const SequenceEntry& entry, float elapsed, bool forward) {
    const TweenSlots::Slot* slot = slots_.Find(entry.tween);
    // A child that was killed or has ended is passed over; it does not end the sequence.
    if (!slot)
        return true;
    return Visit(slot->kind, [&](auto& pool) {
        auto& record = pool[slot->dense];
        using Record = std::remove_reference_t<decltype(record)>;
        TweenHead& head = record.head;
        // Writing a finished child again would overwrite a later child on the same value.
        if (forward && (head.flags & TweenFlag::kFinished))
            return true;
        // A child that never began has no captured start to go back to.
        if (!head.timing.started && elapsed <= 0.f && !forward)
            return true;
        if (!TargetAlive(head.target))
            return false;
        bool finished = false;
        const bool atEnd = forward && elapsed >= entry.length;
        if constexpr (std::is_same_v<Record, SequenceTween>) {
            const TweenTiming& timing = head.timing;
            // The end is sent as a time well past the total, so rounding cannot leave the child
            // short: with no delay, duration 2 and 3 loops it gets 9, which is pinned to the end
            // of the third loop.
            const PlayResult result = PlaySequence(
                record, atEnd ? timing.TotalSeconds() + timing.duration + 1.f : elapsed);
            if (result == PlayResult::TargetLost)
                return false;
            finished = result == PlayResult::Finished;
        } else if (atEnd) {
            Settle(record);
            finished = true;
        } else if (!forward && elapsed <= 0.f) {
            // Back at the start, even for an instant tween, whose clock would read finished.
            head.timing.elapsed = 0.f;
            ApplyAt(record, 0.f);
        } else {
            finished = Seek(record, elapsed) == TweenPhase::Finished;
        }
        // Completion is queued only on the change to finished. Moving back clears the flag, so a
        // later loop can queue it again.
        if (finished && !(head.flags & TweenFlag::kFinished)) {
            head.flags |= TweenFlag::kFinished;
            QueueCall(head.onComplete, head.target);
        } else if (!finished) {
            head.flags &= static_cast<std::uint8_t>(~TweenFlag::kFinished);
        }
        return true;
    });
}

}  // namespace hexisle
