// Fluent handles returned by Tweens: set ease, delay, loops, time and callbacks, then forget them.
#pragma once

#include <functional>
#include <utility>

#include "platform/tween/ease.hpp"
#include "platform/tween/tween_engine.hpp"
#include "platform/tween/tween_handle.hpp"

namespace hexisle {

// What tweens and sequences share. Each setter returns a copy, so calls chain on a temporary;
// on a handle that went stale every setter does nothing.
template <class Self>
class TweenControls {
  public:
    Self SetDelay(float seconds) const {
        engine_->SetDelay(handle_, seconds);
        return self();
    }
    // kEndlessLoops (-1) loops for ever and never completes.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        engine_->SetLoops(handle_, count, type);
        return self();
    }
    // Real time runs on while the game clock's time scale is 0.
    Self SetRealTime(bool realTime = true) const {
        engine_->SetRealTime(handle_, realTime);
        return self();
    }
    Self OnComplete(std::function<void()> action) const {
        engine_->SetOnComplete(handle_, std::move(action));
        return self();
    }

    [[nodiscard]] TweenHandle handle() const noexcept { return handle_; }
    operator TweenHandle() const noexcept { return handle_; }  // NOLINT: reads as a handle
    [[nodiscard]] bool IsAlive() const noexcept { return engine_->IsAlive(handle_); }

  protected:
    TweenControls(TweenEngine& engine, TweenHandle handle) noexcept
        : engine_(&engine), handle_(handle) {}

    TweenEngine* engine_;
    TweenHandle handle_;

  private:
    [[nodiscard]] Self self() const { return static_cast<const Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
  public:
    Tween(TweenEngine& engine, TweenHandle handle) noexcept : TweenControls(engine, handle) {}

    Tween SetEase(Ease ease) const {
        engine_->SetEase(handle_, ease);
        return *this;
    }
};

// A timeline that runs linearly; the tweens in it keep their own eases. Fill it in the frame
// that creates it: a tween joins before it starts, and a sequence changes only before it runs.
class TweenSequence : public TweenControls<TweenSequence> {
  public:
    TweenSequence(TweenEngine& engine, TweenHandle handle) noexcept
        : TweenControls(engine, handle) {}

    // After everything so far.
    TweenSequence Append(TweenHandle tween) const {
        engine_->Append(handle_, tween);
        return *this;
    }
    // At the same time as the tween added last.
    TweenSequence Join(TweenHandle tween) const {
        engine_->Join(handle_, tween);
        return *this;
    }
    TweenSequence Insert(float atSeconds, TweenHandle tween) const {
        engine_->Insert(handle_, atSeconds, tween);
        return *this;
    }
    TweenSequence AppendInterval(float seconds) const {
        engine_->AppendInterval(handle_, seconds);
        return *this;
    }
    TweenSequence AppendCallback(std::function<void()> action) const {
        engine_->AppendCallback(handle_, std::move(action));
        return *this;
    }
    TweenSequence InsertCallback(float atSeconds, std::function<void()> action) const {
        engine_->InsertCallback(handle_, atSeconds, std::move(action));
        return *this;
    }
    // One pass through the timeline, without delay or loops.
    [[nodiscard]] float duration() const noexcept { return engine_->SequenceSeconds(handle_); }
};

}  // namespace hexisle
