// Resuming, stopping and freeing routines; the owner's routines form an intrusive list.
#include "platform/routines/routine_scheduler.hpp"

#include <string>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/scene/component.hpp"

namespace hexisle {
namespace {
// Frame times are floats summed in doubles; this keeps a 3 s wait from missing by a rounding.
constexpr double kDueTolerance = 1e-5;
}  // namespace

const Component* RoutineScheduler::LiveOwner(const Slot& slot) noexcept {
    return ObjectRegistry::IsAlive(slot.ownerId) ? slot.owner : nullptr;
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
    Routine::Handle top = routine.Release();
    if (!top)
        return {};
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        generations_.push_back(1);
    }
    owner.StopBeingQuiet();
    Slot& slot = slots_[index];
    slot.top = top;
    slot.owner = &owner;
    slot.ownerId = owner.id();
    slot.live = true;
    slot.prevOfOwner = 0;
    slot.nextOfOwner = owner.routineHead_;
    if (owner.routineHead_ != 0)
        slots_[owner.routineHead_].prevOfOwner = index;
    owner.routineHead_ = index;
    top.promise().scheduler = this;
    top.promise().slot = index;
    ++running_;

    const Ticket first = TicketFor(top);
    Resume(first);
    const RoutineHandle handle{index, first.generation};
    return IsRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const noexcept {
    if (handle.index == 0 || handle.index >= slots_.size())
        return false;
    return generations_[handle.index] == handle.generation && slots_[handle.index].live;
}

bool RoutineScheduler::IsResuming(std::uint32_t slot) const noexcept {
    for (const ActiveResume* resume = active_; resume; resume = resume->outer)
        if (resume->slot == slot)
            return true;
    return false;
}

void RoutineScheduler::NextGeneration(std::uint32_t slot) noexcept {
    if (++generations_[slot] == 0)
        generations_[slot] = 1;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle))
        return;
    // A routine that stops itself is freed once it has suspended; its frame is still on the stack.
    // Its waits and handles stop being current at once.
    if (IsResuming(handle.index)) {
        NextGeneration(handle.index);
        return;
    }
    Free(handle.index);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineHead_ == 0)
        return;
    // Handles first: freeing a frame runs destructors that may stop or start other routines,
    // and a freed slot can be reused by another owner before the walk reaches it.
    std::vector<RoutineHandle> handles;
    for (std::uint32_t index = owner.routineHead_; index != 0; index = slots_[index].nextOfOwner)
        handles.push_back({index, generations_[index]});
    for (const RoutineHandle handle : handles)
        Stop(handle);
}

void RoutineScheduler::StopEverything() {
    for (std::uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].live && !IsResuming(i))
            Free(i);
}

void RoutineScheduler::SuspendSeconds(Routine::Handle leaf, double seconds, bool realTime) {
    if (!(seconds > 0.0))
        seconds = 0.0;  // negative and NaN waits end at the next frame
    if (realTime) {
        realTimeWaiters_.Push(clock_.unscaledTime(), seconds, TicketFor(leaf));
    } else {
        gameTimeWaiters_.Push(clock_.time(), seconds, TicketFor(leaf));
    }
}

void RoutineScheduler::SuspendUntil(Routine::Handle leaf, const std::function<bool()>* condition) {
    const Ticket ticket = TicketFor(leaf);
    slots_[ticket.slot].until = condition;
    untilWaiters_.push_back({ticket, clock_.frameCount()});
}

void RoutineScheduler::Resume(const Ticket& ticket) {
    // Routines may start others while they run, so slots_ can grow: index, never hold a reference.
    ActiveResume resume{ticket.slot, false, active_};
    active_ = &resume;
    std::coroutine_handle<> leaf = ticket.leaf;  // a copy: not every library resumes a const handle
    leaf.resume();
    active_ = resume.outer;
    if (resume.topFinished) {
        if (const std::exception_ptr error = slots_[ticket.slot].top.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine failed: ") + e.what(),
                           LiveOwner(slots_[ticket.slot]));
            } catch (...) {
                Log::Error("Routine failed", LiveOwner(slots_[ticket.slot]));
            }
        }
        Free(ticket.slot);
    } else if (generations_[ticket.slot] != ticket.generation) {
        Free(ticket.slot);  // stopped while it ran
    }
}

void RoutineScheduler::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.live)
        return;
    slot.live = false;
    if (slot.prevOfOwner != 0) {
        slots_[slot.prevOfOwner].nextOfOwner = slot.nextOfOwner;
    } else if (slot.owner) {
        slot.owner->routineHead_ = slot.nextOfOwner;
    }
    if (slot.nextOfOwner != 0)
        slots_[slot.nextOfOwner].prevOfOwner = slot.prevOfOwner;
    slot.prevOfOwner = slot.nextOfOwner = 0;
    slot.owner = nullptr;
    slot.ownerId = {};
    slot.until = nullptr;
    NextGeneration(index);
    Routine::Handle top = std::exchange(slot.top, {});
    freeSlots_.push_back(index);
    --running_;
    // Destroying the frame runs the destructors of its locals, which may stop other routines.
    top.destroy();
}

void RoutineScheduler::BeginFrame() {
    gameTimeWaiters_.BeginFrame();
    realTimeWaiters_.BeginFrame();
    if (earlierFrameWaiters_.empty()) {
        earlierFrameWaiters_.swap(thisFrameWaiters_);
    } else {
        earlierFrameWaiters_.insert(earlierFrameWaiters_.end(), thisFrameWaiters_.begin(),
                                    thisFrameWaiters_.end());
        thisFrameWaiters_.clear();
    }
}

void RoutineScheduler::ResumeFrameWaiters() {
    frameBatch_.swap(earlierFrameWaiters_);
    for (std::size_t i = 0; i < frameBatch_.size(); ++i)
        if (IsCurrent(frameBatch_[i]))
            Resume(frameBatch_[i]);
    frameBatch_.clear();
}

void RoutineScheduler::ResumeDueTimed(TimedWaitQueue& queue, double now) {
    while (!queue.empty() && queue.Top().due <= now + kDueTolerance) {
        const TimedWaitQueue::Wait wait = queue.Top();
        if (queue.BeganThisFrame(wait)) {
            queue.HoldTopLane();
            continue;
        }
        queue.Pop();
        if (IsCurrent(wait.ticket))
            Resume(wait.ticket);
    }
    queue.RestoreHeldLanes();
}

void RoutineScheduler::CheckConditions() {
    const std::int64_t frame = clock_.frameCount();
    untilBatch_.swap(untilWaiters_);
    for (const ConditionTicket& waiting : untilBatch_) {
        const Ticket ticket = waiting.ticket;
        if (!IsCurrent(ticket))
            continue;
        if (waiting.frame >= frame) {
            untilWaiters_.push_back(waiting);
            continue;
        }
        bool ready = false;
        try {
            ready = (*slots_[ticket.slot].until)();
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine condition failed: ") + e.what(),
                       LiveOwner(slots_[ticket.slot]));
            Stop({ticket.slot, ticket.generation});
            continue;
        }
        if (!IsCurrent(ticket))
            continue;  // the condition stopped its own routine
        if (ready) {
            slots_[ticket.slot].until = nullptr;
            Resume(ticket);
        } else {
            untilWaiters_.push_back(waiting);
        }
    }
    untilBatch_.clear();
}

void RoutineScheduler::Tick() {
    ResumeFrameWaiters();
    ResumeDueTimed(gameTimeWaiters_, clock_.time());
    ResumeDueTimed(realTimeWaiters_, clock_.unscaledTime());
    CheckConditions();
}

}  // namespace hexisle
