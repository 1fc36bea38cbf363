// Member templates of TweenEngine shared by its source files; not for other code.
#pragma once

#include "platform/tween/tween_engine.hpp"

namespace hexisle {

// A sequence without a link has no target to lose.
[[nodiscard]] inline bool TargetAlive(ObjectId id) noexcept {
    return id.IsNone() || ObjectRegistry::IsAlive(id);
}

template <class F>
decltype(auto) TweenEngine::Visit(TweenKind kind, F&& visit) {
    switch (kind) {
        case TweenKind::Float:
            return visit(floats_);
        case TweenKind::Vector:
            return visit(vectors_);
        case TweenKind::Rotation:
            return visit(rotations_);
        case TweenKind::Tint:
            return visit(colors_);
        case TweenKind::Jump:
            return visit(jumps_);
        case TweenKind::Shake:
            return visit(shakes_);
        case TweenKind::Sequence:
            break;
    }
    return visit(sequences_);
}

template <class F>
void TweenEngine::VisitPools(F&& visit) {
    visit(floats_, TweenKind::Float);
    visit(vectors_, TweenKind::Vector);
    visit(rotations_, TweenKind::Rotation);
    visit(colors_, TweenKind::Tint);
    visit(jumps_, TweenKind::Jump);
    visit(shakes_, TweenKind::Shake);
    visit(sequences_, TweenKind::Sequence);
}

// Moves one tween's clock to `elapsed` and writes its value; start values are taken the first
// time the clock passes the delay.
template <class Record>
inline TweenPhase TweenEngine::Seek(Record& record, float elapsed) {
    TweenTiming& timing = record.head.timing;
    timing.elapsed = elapsed;
    const TweenPoint point = Locate(timing);
    if (point.phase == TweenPhase::Waiting && !timing.started)
        return point.phase;
    if (!timing.started) {
        record.Capture();
        timing.started = true;
    }
    ApplyAt(record, point.progress);
    return point.phase;
}

// Puts a tween at its very end, with no rounding on the way.
template <class Record>
void TweenEngine::Settle(Record& record) {
    TweenTiming& timing = record.head.timing;
    if (!timing.started) {
        record.Capture();
        timing.started = true;
    }
    timing.elapsed = timing.TotalSeconds();
    ApplyAt(record, detail::EndProgress(timing));
}

}  // namespace hexisle
