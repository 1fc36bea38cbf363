// Signal: call order, changes to the listeners during a raise, and connections that outlive
// their signal or listener.
#include "platform/services/signal.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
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

// Small callables sit in the signal and are called through a copy; these do not fit that, so they
// are held apart and keep their own state from raise to raise.
TEST(Signal, MutableAndLargeCallablesKeepTheirStateAcrossRaises) {
    Signal<int> signal;
    std::vector<std::string> calls;
    const std::string label(64, 'x');
    const ScopedConnection counting = signal.Connect(
        [&calls, count = 0](int v) mutable { calls.push_back(std::to_string(count += v)); });
    const ScopedConnection labelled =
        signal.Connect([&calls, label](int) { calls.push_back(label.substr(0, 2)); });
    const std::function<void(int)> wrapped = [&calls](int v) {
        calls.push_back("f" + std::to_string(v));
    };
    const ScopedConnection held = signal.Connect(wrapped);
    signal.Raise(2);
    signal.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "xx", "f2", "5", "xx", "f3"}));
}

TEST(Signal, HandlesMovedAboutStillEndTheirOwnConnection) {
    auto signal = std::make_unique<Signal<>>();
    std::vector<int> calls;
    std::vector<ScopedConnection> handles;
    for (int i = 0; i < 6; ++i)  // the vector moves its handles as it grows
        handles.push_back(signal->Connect([&calls, i] { calls.push_back(i); }));
    handles.erase(handles.begin() + 1);
    ScopedConnection last = std::move(handles.back());
    handles.pop_back();
    last.Reset();
    signal->Raise();
    EXPECT_EQ(calls, (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(signal->listenerCount(), 4u);

    signal.reset();  // the handles learn it has gone
    EXPECT_TRUE(handles.front().connected());
    handles.clear();
}

TEST(Signal, AListenerEndingTheOwnerInANestedRaiseLetsBothRaisesFinish) {
    auto owner = std::make_unique<Signal<int>>();
    std::vector<int> calls;
    const ScopedConnection first = owner->Connect([&](int depth) {
        calls.push_back(10 + depth);
        if (depth == 0)
            owner->Raise(1);
    });
    const ScopedConnection ender = owner->Connect([&](int depth) {
        if (depth == 1)
            owner.reset();
        calls.push_back(20 + depth);  // its captures are still there after the end
    });
    std::optional<ScopedConnection> leaver;
    leaver = owner->Connect([&](int depth) {
        calls.push_back(30 + depth);
        leaver.reset();  // leaves the ended signal: the outer raise skips it
    });
    owner->Raise(0);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, (std::vector<int>{10, 11, 21, 31, 20}));
}

}  // namespace
}  // namespace hexisle
