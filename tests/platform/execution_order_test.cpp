// Execution order across classes: lower first for every moment; ties by creation or hierarchy.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"

namespace hexisle {
namespace {

using testing::HookLog;
using testing::kFrame;
using testing::OrderedRecorder;
using Lines = std::vector<std::string>;

// The orders the game's start-up leans on: composition root, routine manager, pool, dependency
// context, everyone else.
using Root = OrderedRecorder<-10000>;
using Routines = OrderedRecorder<-1000>;
using Pool = OrderedRecorder<-100>;
using Context = OrderedRecorder<-1>;
using Plain = OrderedRecorder<0>;

// The labels in the order their `moment` was written.
Lines OrderOf(const HookLog& log, const std::string& moment) {
    Lines labels;
    // The dot is part of the match: without it, asking for "Update" would also pick up
    // "FixedUpdate" and "LateUpdate". For "pool.Awake", 10 characters less 5 for the moment and 1
    // for the dot leaves "pool".
    for (const std::string& line : log.lines)
        if (line.ends_with("." + moment))
            labels.push_back(line.substr(0, line.size() - moment.size() - 1));
    return labels;
}

TEST(ExecutionOrder, SceneCreatedTogetherRunsEveryMomentLowestFirst) {
    HookLog log;
    World world;
    // The callback runs inside LoadSceneNow, and the Awakes wait until it has built everything. If
    // each component woke as it was added, "plain" would come first in the log.
    world.RegisterScene(1, "Game", [&log](World& w, Scene&) {
        // Created in the worst order on purpose.
        w.CreateObject("plain").AddComponent<Plain>(log, "plain");
        w.CreateObject("context").AddComponent<Context>(log, "context");
        GameObject& managers = w.CreateObject("managers");
        managers.AddComponent<Pool>(log, "pool");
        // The routines object sits below the pool's object but has the lower order, so this also
        // shows that execution order outranks parent before child.
        w.CreateObject("routines", &managers.transform()).AddComponent<Routines>(log, "routines");
        w.CreateObject("root").AddComponent<Root>(log, "root");
    });
    world.LoadSceneNow(1);
    // One step has to produce each of the remaining moments exactly once per component. A second
    // fixed step in the same frame would repeat the labels and break the comparison.
    world.Step(kFrame);

    const Lines expected = {"root", "routines", "pool", "context", "plain"};
    for (const char* moment : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"})
        EXPECT_EQ(OrderOf(log, moment), expected) << moment;
}

TEST(ExecutionOrder, PerFrameTiesGoByCreationOrder) {
    HookLog log;
    World world;
    GameObject& late = world.CreateObject("late");
    // Switched off before the component is added, so its Awake is held back until the object is
    // activated below, after the other two have woken.
    late.SetActive(false);
    late.AddComponent<Plain>(log, "first-made");
    world.CreateObject("b").AddComponent<Plain>(log, "second-made");
    world.CreateObject("c").AddComponent<Pool>(log, "early");
    late.SetActive(true);  // wakes last, still runs in its creation place
    world.Step(kFrame);
    EXPECT_EQ(OrderOf(log, "Update"), (Lines{"early", "first-made", "second-made"}));
}

TEST(ExecutionOrder, AwakeOfATreeMadeTogetherFollowsTheHierarchy) {
    HookLog log;
    World world;
    {
        World::CreationBatch batch(world);
        GameObject& second = world.CreateObject("second");
        GameObject& first = world.CreateObject("first");
        // Moves "first" ahead of "second" among the roots although it was created later.
        // Components are then added child, second, first, so neither creation order nor adding
        // order gives the expected result; only a walk down the tree does.
        first.transform().SetSiblingIndex(0);
        GameObject& child = world.CreateObject("child", &first.transform());
        child.AddComponent<Plain>(log, "child");
        second.AddComponent<Plain>(log, "second");
        first.AddComponent<Plain>(log, "first");
        first.AddComponent<Plain>(log, "first-again");
    }
    // Two components on one object wake in the order they were added, and both wake before the
    // child's.
    EXPECT_EQ(OrderOf(log, "Awake"), (Lines{"first", "first-again", "child", "second"}));
}

TEST(ExecutionOrder, AwakeSeesTheWholeTreeMadeTogether) {
    HookLog log;
    World world;
    GameObject& root = world.CreateObject("root");
    Plain* found = nullptr;
    {
        World::CreationBatch batch(world);
        auto& parent = root.AddComponent<Plain>(log, "parent");
        // The handler can be attached after AddComponent only because the open batch is still
        // holding Awake back. Outside a batch the component would already have woken.
        parent.On("Awake", [&] { found = root.GetComponentInChildren<Plain>(); });
        world.CreateObject("child", &root.transform()).AddComponent<Plain>(log, "child");
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(OrderOf(log, "Awake"), (Lines{"parent", "child"}));
}

TEST(ExecutionOrder, ActivationInsideAnOpenBatchWaitsForTheBatch) {
    HookLog log;
    World world;
    {
        World::CreationBatch batch(world);
        GameObject& object = world.CreateObject("a");
        object.AddComponent<Plain>(log, "a");
        // Switching the object off and on again must not wake it early. The empty log below proves
        // that, and it leaves room for "b", made later but with a lower order, to wake before "a".
        object.SetActive(false);
        object.SetActive(true);
        world.CreateObject("b").AddComponent<Root>(log, "b");
        EXPECT_TRUE(log.lines.empty());
    }
    EXPECT_EQ(OrderOf(log, "Awake"), (Lines{"b", "a"}));
}

// Many orders, interleaved, in one batch of Starts: runs lowest first, each in creation order,
// also past the number of orders that are dealt out rather than sorted.
template <int... Orders>
Lines MadeInterleavedStartOrder(std::integer_sequence<int, Orders...>) {
    HookLog log;
    World world;
    // The fold creates one object per order, from left to right, and the loop does so twice. For
    // five orders that is 0, -1, -2, -3, -4 and then the same again, so equal orders are never
    // neighbours at creation and the highest order is made first.
    for (int round = 0; round < 2; ++round)
        (world.CreateObject("o").AddComponent<OrderedRecorder<-Orders>>(
             log, std::to_string(-Orders) + "/" + std::to_string(round)),
         ...);
    world.Step(kFrame);
    return OrderOf(log, "Start");
}

template <int... Orders>
Lines ExpectedStartOrder(std::integer_sequence<int, Orders...>) {
    // Sorted as numbers, because the labels would sort wrongly as text: "-1" comes before "-2"
    // there. Five orders give -4/0, -4/1, -3/0 and so on up to 0/1.
    std::vector<int> orders = {-Orders...};
    std::sort(orders.begin(), orders.end());
    Lines expected;
    for (int order : orders)
        for (int round = 0; round < 2; ++round)
            expected.push_back(std::to_string(order) + "/" + std::to_string(round));
    return expected;
}

TEST(ExecutionOrder, StartsOfManyOrdersRunLowestFirstThenByCreation) {
    const auto few = std::make_integer_sequence<int, 5>();
    EXPECT_EQ(MadeInterleavedStartOrder(few), ExpectedStartOrder(few));
    // Orders 0 down to -39, two objects each, so eighty Starts fall due in the same step.
    const auto many = std::make_integer_sequence<int, 40>();
    EXPECT_EQ(MadeInterleavedStartOrder(many), ExpectedStartOrder(many));
}

}  // namespace
}  // namespace hexisle
