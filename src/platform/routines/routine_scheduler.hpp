// Owns the started routines of a world and resumes each when what it waits for has come.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/routines/routine.hpp"
#include "platform/scene/object.hpp"

namespace hexisle {

class Component;

// Routines that are not due cost nothing per frame: timed waits sit in heaps by due time.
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

    // Resumes every routine whose wait is over; once per frame, after Update.
    void Tick();

    // Called by the awaiters of Wait.
    void SuspendSeconds(Routine::Handle leaf, double seconds, bool realTime);
    void SuspendFrame(Routine::Handle leaf);
    void SuspendUntil(Routine::Handle leaf, std::function<bool()> condition);
    void SetLeaf(std::uint32_t slot, std::coroutine_handle<> leaf) noexcept;

  private:
    struct Slot {
        Routine::Handle top;
        std::coroutine_handle<> leaf;
        Component* owner = nullptr;
        ObjectId ownerId;
        std::function<bool()> until;
        std::uint32_t generation = 1;
        std::uint32_t prevOfOwner = 0;
        std::uint32_t nextOfOwner = 0;
        bool live = false;
        bool resuming = false;
        bool stopRequested = false;
    };
    struct Ticket {
        std::uint32_t slot;
        std::uint32_t generation;
        std::int64_t frame;  // suspended in this frame: not due before the next one
    };
    struct TimedTicket {
        double due;
        std::uint64_t sequence;
        Ticket ticket;
        bool operator>(const TimedTicket& other) const noexcept {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };
    using TimedQueue =
        std::priority_queue<TimedTicket, std::vector<TimedTicket>, std::greater<TimedTicket>>;

    // The owner as log context, or none if the routine outlived it.
    [[nodiscard]] static const Component* LiveOwner(const Slot& slot) noexcept;
    [[nodiscard]] Ticket TicketFor(std::uint32_t slot) const noexcept;
    [[nodiscard]] bool IsCurrent(const Ticket& ticket) const noexcept;
    void Resume(std::uint32_t slot);
    void Free(std::uint32_t slot);
    void ResumeDueTimed(TimedQueue& queue, double now);

    const Clock& clock_;
    std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays empty: zero means none
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Ticket> frameWaiters_;
    std::vector<Ticket> frameBatch_;
    std::vector<Ticket> untilWaiters_;
    std::vector<Ticket> untilBatch_;
    TimedQueue gameTimeWaiters_;
    TimedQueue realTimeWaiters_;
    std::uint64_t sequence_ = 0;
    std::size_t running_ = 0;
};

}  // namespace hexisle
