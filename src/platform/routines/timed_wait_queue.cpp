// TimedWaitQueue: lanes per duration under a heap ordered by each lane's first wait.
#include "platform/routines/timed_wait_queue.hpp"

#include <algorithm>

namespace hexisle {
namespace {
// Empty lanes are kept for the next wait of their duration, up to this many beyond the busy ones.
constexpr std::size_t kSpareLanes = 64;
}  // namespace

void TimedWaitQueue::Lane::push_back(const Wait& wait) {
    if (count == ring.size()) {
        std::vector<Wait> bigger(std::max<std::size_t>(16, ring.size() * 2));
        for (std::size_t i = 0; i < count; ++i)
            bigger[i] = ring[(head + i) & (ring.size() - 1)];
        ring.swap(bigger);
        head = 0;
    }
    ring[(head + count) & (ring.size() - 1)] = wait;
    ++count;
}

bool TimedWaitQueue::Later(const Lane* a, const Lane* b) noexcept {
    const Wait& x = a->front();
    const Wait& y = b->front();
    return x.due != y.due ? x.due > y.due : x.sequence > y.sequence;
}

void TimedWaitQueue::PushLane(Lane* lane) {
    heap_.push_back(lane);
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void TimedWaitQueue::Push(double now, double seconds, WaitTicket ticket) {
    if (!lastLane_ || lastLane_->seconds != seconds) {
        if (lanes_.size() > heap_.size() + held_.size() + kSpareLanes)
            SweepEmptyLanes();
        lastLane_ = &lanes_[seconds];
        lastLane_->seconds = seconds;
    }
    Lane& lane = *lastLane_;
    lane.push_back({now + seconds, sequence_++, ticket});
    // A lane that already had waits keeps its place: the new one goes behind them.
    if (lane.count == 1 && !lane.held)
        PushLane(&lane);
}

void TimedWaitQueue::Pop() {
    if (heap_.size() == 1) {  // one lane: its order is the whole order
        Lane* lane = heap_.front();
        lane->pop_front();
        if (lane->empty())
            heap_.clear();
        return;
    }
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    Lane* lane = heap_.back();
    heap_.pop_back();
    lane->pop_front();
    if (!lane->empty())
        PushLane(lane);
}

void TimedWaitQueue::HoldTopLane() {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    heap_.back()->held = true;
    held_.push_back(heap_.back());
    heap_.pop_back();
}

void TimedWaitQueue::RestoreHeldLanes() {
    for (Lane* lane : held_) {
        lane->held = false;
        PushLane(lane);
    }
    held_.clear();
}

void TimedWaitQueue::SweepEmptyLanes() {
    std::erase_if(lanes_, [](const auto& entry) { return entry.second.empty(); });
    lastLane_ = nullptr;
}

}  // namespace hexisle
