// Owns the started routines of a world and resumes each when what it waits for has come.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/routines/routine.hpp"
#include "platform/routines/timed_wait_queue.hpp"
#include "platform/scene/object.hpp"

namespace hexisle {

class Component;

// Routines that are not due cost nothing per frame: timed waits sit in queues by due time, and
// only frame waits and conditions are visited each frame. A wait that begins in a frame never
// ends in that same frame.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns none if it already ended there.
    RoutineHandle Start(Routine routine, Component& owner);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    void StopEverything();
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const noexcept;
    [[nodiscard]] std::size_t RunningCount() const noexcept { return running_; }

    // At the start of each frame: frame waits begun before it become due at its tick.
    void BeginFrame();
    // Resumes every routine whose wait is over: frame waits, then game-time and real-time
    // waits in due order, then conditions. Once per frame, after Update.
    void Tick();

    // Called by the awaiters of Wait.
    void SuspendSeconds(Routine::Handle leaf, double seconds, bool realTime);
    void SuspendFrame(Routine::Handle leaf) { thisFrameWaiters_.push_back(TicketFor(leaf)); }
    // The condition lives in the awaiter, inside the suspended frame, for as long as the wait.
    void SuspendUntil(Routine::Handle leaf, const std::function<bool()>* condition);
    // Called by the final awaiter of a routine that no other routine awaits.
    void NoteTopFinished() noexcept {
        if (active_)
            active_->topFinished = true;
    }

  private:
    // What a resume does not need: kept apart from the generations, which every resume reads.
    struct Slot {
        Routine::Handle top;
        Component* owner = nullptr;
        ObjectId ownerId;
        const std::function<bool()>* until = nullptr;
        std::uint32_t prevOfOwner = 0;
        std::uint32_t nextOfOwner = 0;
        bool live = false;
    };
    using Ticket = WaitTicket;
    // One resume in progress, on the C++ stack; a routine may start another inside its own.
    struct ActiveResume {
        std::uint32_t slot;
        bool topFinished;
        ActiveResume* outer;
    };
    struct ConditionTicket {
        Ticket ticket;
        std::int64_t frame;  // began waiting in this frame: not checked before the next one
    };

    // The owner as log context, or none if the routine outlived it.
    [[nodiscard]] static const Component* LiveOwner(const Slot& slot) noexcept;
    // A ticket or handle is current while its slot keeps its generation: freeing a slot, or
    // stopping a routine that is running, moves the generation on.
    [[nodiscard]] bool IsCurrent(const Ticket& ticket) const noexcept {
        return generations_[ticket.slot] == ticket.generation;
    }
    [[nodiscard]] Ticket TicketFor(Routine::Handle leaf) const noexcept {
        const std::uint32_t slot = leaf.promise().slot;
        return {leaf, slot, generations_[slot]};
    }
    [[nodiscard]] bool IsResuming(std::uint32_t slot) const noexcept;
    void NextGeneration(std::uint32_t slot) noexcept;
    void Resume(const Ticket& ticket);
    void Free(std::uint32_t index);
    void ResumeDueTimed(TimedWaitQueue& queue, double now);
    void ResumeFrameWaiters();
    void CheckConditions();

    const Clock& clock_;
    // Slot 0 stays empty so that a zeroed handle means none; generation 0 is never current.
    std::vector<Slot> slots_ = std::vector<Slot>(1);
    std::vector<std::uint32_t> generations_ = std::vector<std::uint32_t>(1, 1);
    std::vector<std::uint32_t> freeSlots_;
    ActiveResume* active_ = nullptr;
    std::vector<Ticket> thisFrameWaiters_;
    std::vector<Ticket> earlierFrameWaiters_;
    std::vector<Ticket> frameBatch_;
    std::vector<ConditionTicket> untilWaiters_;
    std::vector<ConditionTicket> untilBatch_;
    TimedWaitQueue gameTimeWaiters_;
    TimedWaitQueue realTimeWaiters_;
    std::size_t running_ = 0;
};

}  // namespace hexisle
