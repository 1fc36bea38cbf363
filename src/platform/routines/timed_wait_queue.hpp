// TimedWaitQueue: the timed waits of a scheduler in due order, cheap for many equal waits.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace hexisle {

// A routine waiting in a scheduler: the innermost coroutine to resume, and the slot and slot
// generation that say whether the routine still runs (and so whether `leaf` is still there).
struct WaitTicket {
    std::coroutine_handle<> leaf;
    std::uint32_t slot;
    std::uint32_t generation;
};

// Waits of one duration begin in time order and so end in it: each duration keeps a first-in
// first-out lane, and a heap orders the lanes by their first wait. Taking the next wait costs
// a step over the few lanes, not over every wait. Ties go by the order in which waits began.
class TimedWaitQueue {
  public:
    struct Wait {
        double due;
        std::uint64_t sequence;  // the order waits began in
        WaitTicket ticket;
    };

    // `now` never decreases from one call to the next.
    void Push(double now, double seconds, WaitTicket ticket);
    // Marks the start of a frame, for BeganThisFrame.
    void BeginFrame() noexcept { firstOfFrame_ = sequence_; }
    [[nodiscard]] bool BeganThisFrame(const Wait& wait) const noexcept {
        return wait.sequence >= firstOfFrame_;
    }
    [[nodiscard]] bool empty() const noexcept { return heap_.empty(); }
    // The earliest wait of the lanes not held; the queue must not be empty.
    [[nodiscard]] const Wait& Top() const { return heap_.front()->front(); }
    void Pop();
    // Takes the top lane out of the order until RestoreHeldLanes: its first wait began in this
    // frame, so every wait behind it did too.
    void HoldTopLane();
    void RestoreHeldLanes();

  private:
    // A ring of waits that reuses its memory from frame to frame; capacity is a power of two.
    struct Lane {
        double seconds = 0.0;
        std::vector<Wait> ring;
        std::size_t head = 0;
        std::size_t count = 0;
        bool held = false;

        [[nodiscard]] bool empty() const noexcept { return count == 0; }
        [[nodiscard]] const Wait& front() const noexcept { return ring[head]; }
        void push_back(const Wait& wait);
        void pop_front() noexcept {
            head = (head + 1) & (ring.size() - 1);
            --count;
        }
    };

    static bool Later(const Lane* a, const Lane* b) noexcept;
    void PushLane(Lane* lane);
    void SweepEmptyLanes();

    std::unordered_map<double, Lane> lanes_;  // nodes stay put, so the heap holds pointers
    Lane* lastLane_ = nullptr;                // saves the lookup for a run of equal waits
    std::vector<Lane*> heap_;
    std::vector<Lane*> held_;
    std::uint64_t sequence_ = 0;
    std::uint64_t firstOfFrame_ = 0;
};

}  // namespace hexisle
