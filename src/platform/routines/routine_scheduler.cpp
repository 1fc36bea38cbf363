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
    }
    Slot& slot = slots_[index];
    slot.top = top;
    slot.leaf = top;
    slot.owner = &owner;
    slot.ownerId = owner.id();
    slot.live = true;
    slot.stopRequested = false;
    slot.prevOfOwner = 0;
    slot.nextOfOwner = owner.routineHead_;
    if (owner.routineHead_ != 0)
        slots_[owner.routineHead_].prevOfOwner = index;
    owner.routineHead_ = index;
    top.promise().scheduler = this;
    top.promise().slot = index;
    ++running_;

    const RoutineHandle handle{index, slot.generation};
    Resume(index);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const noexcept {
    if (handle.index == 0 || handle.index >= slots_.size())
        return false;
    const Slot& slot = slots_[handle.index];
    return slot.live && !slot.stopRequested && slot.generation == handle.generation;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle))
        return;
    Slot& slot = slots_[handle.index];
    // A routine that stops itself is freed once it has suspended; its frame is still on the stack.
    if (slot.resuming) {
        slot.stopRequested = true;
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
        handles.push_back({index, slots_[index].generation});
    for (const RoutineHandle handle : handles)
        Stop(handle);
}

void RoutineScheduler::StopEverything() {
    for (std::uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].live && !slots_[i].resuming)
            Free(i);
}

void RoutineScheduler::SetLeaf(std::uint32_t slot, std::coroutine_handle<> leaf) noexcept {
    if (slot < slots_.size())
        slots_[slot].leaf = leaf;
}

RoutineScheduler::Ticket RoutineScheduler::TicketFor(std::uint32_t slot) const noexcept {
    return {slot, slots_[slot].generation, clock_.frameCount()};
}

bool RoutineScheduler::IsCurrent(const Ticket& ticket) const noexcept {
    const Slot& slot = slots_[ticket.slot];
    return slot.live && !slot.stopRequested && slot.generation == ticket.generation;
}

void RoutineScheduler::SuspendSeconds(Routine::Handle leaf, double seconds, bool realTime) {
    const std::uint32_t slot = leaf.promise().slot;
    slots_[slot].leaf = leaf;
    const double now = realTime ? clock_.unscaledTime() : clock_.time();
    TimedQueue& queue = realTime ? realTimeWaiters_ : gameTimeWaiters_;
    queue.push({now + seconds, sequence_++, TicketFor(slot)});
}

void RoutineScheduler::SuspendFrame(Routine::Handle leaf) {
    const std::uint32_t slot = leaf.promise().slot;
    slots_[slot].leaf = leaf;
    frameWaiters_.push_back(TicketFor(slot));
}

void RoutineScheduler::SuspendUntil(Routine::Handle leaf, std::function<bool()> condition) {
    const std::uint32_t slot = leaf.promise().slot;
    slots_[slot].leaf = leaf;
    slots_[slot].until = std::move(condition);
    untilWaiters_.push_back(TicketFor(slot));
}

void RoutineScheduler::Resume(std::uint32_t index) {
    // Routines may start others while they run, so slots_ can grow: index, never hold a reference.
    slots_[index].resuming = true;
    slots_[index].leaf.resume();
    slots_[index].resuming = false;
    Slot& slot = slots_[index];
    if (slot.top.done()) {
        if (slot.top.promise().error) {
            try {
                std::rethrow_exception(slot.top.promise().error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine failed: ") + e.what(), LiveOwner(slot));
            } catch (...) {
                Log::Error("Routine failed", LiveOwner(slot));
            }
        }
        Free(index);
    } else if (slot.stopRequested) {
        Free(index);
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
    if (++slot.generation == 0)
        slot.generation = 1;
    slot.until = nullptr;
    Routine::Handle top = std::exchange(slot.top, {});
    slot.leaf = {};
    freeSlots_.push_back(index);
    --running_;
    // Destroying the frame runs the destructors of its locals, which may stop other routines.
    top.destroy();
}

void RoutineScheduler::ResumeDueTimed(TimedQueue& queue, double now) {
    const std::int64_t frame = clock_.frameCount();
    std::vector<TimedTicket> notYet;
    while (!queue.empty() && queue.top().due <= now + kDueTolerance) {
        const TimedTicket entry = queue.top();
        queue.pop();
        if (!IsCurrent(entry.ticket))
            continue;
        if (entry.ticket.frame >= frame) {
            notYet.push_back(entry);
            continue;
        }
        Resume(entry.ticket.slot);
    }
    for (const TimedTicket& entry : notYet)
        queue.push(entry);
}

void RoutineScheduler::Tick() {
    const std::int64_t frame = clock_.frameCount();

    frameBatch_.swap(frameWaiters_);
    for (const Ticket& ticket : frameBatch_) {
        if (!IsCurrent(ticket))
            continue;
        if (ticket.frame >= frame) {
            frameWaiters_.push_back(ticket);
        } else {
            Resume(ticket.slot);
        }
    }
    frameBatch_.clear();

    ResumeDueTimed(gameTimeWaiters_, clock_.time());
    ResumeDueTimed(realTimeWaiters_, clock_.unscaledTime());

    untilBatch_.swap(untilWaiters_);
    for (const Ticket& ticket : untilBatch_) {
        if (!IsCurrent(ticket))
            continue;
        if (ticket.frame >= frame) {
            untilWaiters_.push_back(ticket);
            continue;
        }
        bool ready = false;
        try {
            ready = slots_[ticket.slot].until();
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine condition failed: ") + e.what(),
                       LiveOwner(slots_[ticket.slot]));
            Stop({ticket.slot, ticket.generation});
            continue;
        }
        if (ready) {
            slots_[ticket.slot].until = nullptr;
            Resume(ticket.slot);
        } else {
            untilWaiters_.push_back(ticket);
        }
    }
    untilBatch_.clear();
}

}  // namespace hexisle
