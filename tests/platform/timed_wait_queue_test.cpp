// TimedWaitQueue: waits of mixed durations come out in due order, ties in the order they began.
#include <algorithm>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/routines/timed_wait_queue.hpp"

namespace hexisle {
namespace {

// Pushes numbered tickets into the queue and checks the order in which they come out. Tickets
// carry an empty coroutine handle, so they may be compared by slot but not resumed. The tests
// cover a small hand-worked case, a long random run against a sorted list, and lanes that are held
// back for a while and then restored.
WaitTicket TicketNumber(std::uint32_t n) {
    return {std::coroutine_handle<>(), n, 1};
}

// Empties the queue and returns the slots in the order they came out. The slot is read before Pop,
// which removes the entry. Waits in held lanes don't show up here, because empty() ignores them.
std::vector<std::uint32_t> Drain(TimedWaitQueue& queue) {
    std::vector<std::uint32_t> order;
    while (!queue.empty()) {
        order.push_back(queue.Top().ticket.slot);
        queue.Pop();
    }
    return order;
}

// The due times are 3, 1, 3, 2.5 and 2 for tickets 1 to 5, which gives 2, 5, 4 and then the tie at
// 3, where 1 began before 3.
TEST(TimedWaitQueue, MergesLanesByDueTimeThenByBeginning) {
    TimedWaitQueue queue;
    queue.Push(0.0, 3.0, TicketNumber(1));
    queue.Push(0.0, 1.0, TicketNumber(2));
    queue.Push(1.0, 2.0, TicketNumber(3));  // due at 3, like the first: begun later, so after it
    queue.Push(1.5, 1.0, TicketNumber(4));
    queue.Push(2.0, 0.0, TicketNumber(5));
    EXPECT_EQ(Drain(queue), (std::vector<std::uint32_t>{2, 5, 4, 1, 3}));
}

TEST(TimedWaitQueue, MatchesASortAcrossManyDurationsAndInterleavedTakes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> duration(0, 300);  // far more lanes than are kept spare
    TimedWaitQueue queue;
    std::vector<std::tuple<double, std::uint32_t>> pending;  // (due, begin order) = slot
    double now = 0.0;
    std::uint32_t next = 1;
    std::vector<std::uint32_t> taken, expected;
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 20; ++i) {
            const double seconds = duration(random) * 0.01;
            queue.Push(now, seconds, TicketNumber(next));
            // The due time is summed from the same two doubles that Push received, so rounding
            // can't put a wait on different sides of the cutoff in the model and the queue. The
            // number is raised only here, after the ticket has used it.
            pending.emplace_back(now + seconds, next++);
        }
        now += 0.05;
        // New waits may be due before older ones, so the list is sorted again each round. Pairs
        // compare by due time and then by number, which puts ties in the order they began.
        std::sort(pending.begin(), pending.end());
        while (!pending.empty() && std::get<0>(pending.front()) <= now) {
            expected.push_back(std::get<1>(pending.front()));
            pending.erase(pending.begin());
        }
        while (!queue.empty() && queue.Top().due <= now) {
            taken.push_back(queue.Top().ticket.slot);
            queue.Pop();
        }
    }
    ASSERT_EQ(taken, expected);
}

TEST(TimedWaitQueue, HeldLanesStepAsideUntilRestored) {
    TimedWaitQueue queue;
    queue.Push(0.0, 1.0, TicketNumber(1));
    // Ticket 1 was pushed before this call and so doesn't count as begun in this frame; tickets 2
    // and 3, pushed after it, do.
    queue.BeginFrame();
    EXPECT_FALSE(queue.BeganThisFrame(queue.Top()));
    queue.Push(0.0, 0.0, TicketNumber(2));
    queue.Push(0.0, 0.0, TicketNumber(3));
    ASSERT_EQ(queue.Top().ticket.slot, 2u);
    EXPECT_TRUE(queue.BeganThisFrame(queue.Top()));

    // Ticket 3 has the same duration as ticket 2 and steps aside with it, so the top becomes
    // ticket 1, although it is due later.
    queue.HoldTopLane();
    ASSERT_EQ(queue.Top().ticket.slot, 1u);
    queue.Pop();
    EXPECT_TRUE(queue.empty());
    queue.Push(0.0, 0.0, TicketNumber(4));  // joins the held lane, behind its waits
    EXPECT_TRUE(queue.empty());
    queue.RestoreHeldLanes();
    EXPECT_EQ(Drain(queue), (std::vector<std::uint32_t>{2, 3, 4}));
}

}  // namespace
}  // namespace hexisle
