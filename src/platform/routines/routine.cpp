// The hand-over between a nested routine and the routine awaiting it.
#include "platform/routines/routine.hpp"

#include "platform/routines/routine_scheduler.hpp"

namespace hexisle {

// Awaiting a routine jumps straight into it with its parent as continuation; its end jumps back
// there or, at top level, notes the finish for the scheduler, which then frees the frame.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation)
        return promise.continuation;
    if (promise.scheduler)
        promise.scheduler->NoteTopFinished();
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    // The child shares the top routine's slot, so stopping that routine also outdates the child's
    // waits.
    promise.scheduler = parent.promise().scheduler;
    promise.slot = parent.promise().slot;
    promise.continuation = parent;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

}  // namespace hexisle
