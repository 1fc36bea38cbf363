// Signal: call order, changes to the listeners during a raise, and connections that outlive
// their signal or listener.
#include "platform/services/signal.hpp"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace hexisle {
namespace {

TEST(Signal, CallsListenersInConnectionOrderUntilTheirConnectionEnds) {
    Signal<int> signal;
    std::vector<int> calls;
    EXPECT_FALSE(signal.HasListeners());
    ScopedConnection first = signal.Connect([&](int v) { calls.push_back(10 + v); });
    std::optional<ScopedConnection> second =
        signal.Connect([&](int v) { calls.push_back(20 + v); });
    ScopedConnection third = signal.Connect([&](int v) { calls.push_back(30 + v); });
    EXPECT_EQ(signal.listenerCount(), 3u);

    signal.Raise(1);
    second.reset();
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{11, 21, 31, 12, 32}));
    EXPECT_EQ(signal.listenerCount(), 2u);
    EXPECT_FALSE(ScopedConnection().connected());
    EXPECT_TRUE(first.connected());
    first.Reset();
    EXPECT_FALSE(first.connected());
    EXPECT_EQ(signal.listenerCount(), 1u);

    ScopedConnection moved = std::move(third);
    EXPECT_FALSE(third.connected());  // NOLINT(bugprone-use-after-move): moved-from state
    signal.Raise(3);
    EXPECT_EQ(calls.back(), 33);
    moved = ScopedConnection();
    EXPECT_FALSE(signal.HasListeners());
}

TEST(Signal, ConnectionsMadeDuringARaiseWaitForTheNextOne) {
    Signal<> signal;
    std::vector<ScopedConnection> joined;
    int lateCalls = 0;
    const ScopedConnection joiner = signal.Connect([&] {
        // Enough joiners to make any slot storage grow while this callback runs.
        for (int i = 0; i < 64; ++i)
            joined.push_back(signal.Connect([&] { ++lateCalls; }));
    });
    signal.Raise();
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(signal.listenerCount(), 65u);
    joined.clear();
    signal.Raise();
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(joined.size(), 64u);
    signal.Raise();
    EXPECT_EQ(lateCalls, 64);
}

TEST(Signal, ListenersDisconnectedDuringARaiseAreNotCalled) {
    Signal<> signal;
    std::vector<int> calls;
    std::optional<ScopedConnection> later;
    std::optional<ScopedConnection> self;
    self = signal.Connect([&] {
        calls.push_back(1);
        self.reset();  // its own connection, while it runs
        later.reset();
    });
    later = signal.Connect([&] { calls.push_back(2); });
    const ScopedConnection last = signal.Connect([&] { calls.push_back(3); });
    signal.Raise();
    signal.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(Signal, NestedRaisesSeeTheSameListeners) {
    Signal<int> signal;
    std::vector<int> calls;
    const ScopedConnection outer = signal.Connect([&](int depth) {
        calls.push_back(depth);
        if (depth == 0)
            signal.Raise(1);
    });
    std::optional<ScopedConnection> inner;
    inner = signal.Connect([&](int depth) {
        calls.push_back(10 + depth);
        inner.reset();  // gone for the outer raise too, which has not reached it yet
    });
    signal.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11}));
}

TEST(Signal, ConnectionsOutliveTheSignalAndItsRaise) {
    ScopedConnection survivor;
    {
        Signal<> signal;
        survivor = signal.Connect([] {});
    }
    EXPECT_TRUE(survivor.connected());
    survivor.Reset();  // the signal is gone: nothing to do, nothing touched

    // A listener may end the signal's owner while the signal raises it.
    auto owner = std::make_unique<Signal<>>();
    int calls = 0;
    const ScopedConnection ender = owner->Connect([&] {
        ++calls;
        owner.reset();
    });
    const ScopedConnection after = owner->Connect([&] { ++calls; });
    owner->Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(owner, nullptr);
}

}  // namespace
}  // namespace hexisle
