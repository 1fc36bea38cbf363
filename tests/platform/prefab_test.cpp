// Prefabs: a sample outside every scene for reading designer values; instances built fresh.
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/hook_recorder.hpp"

namespace hexisle {
namespace {

using testing::HookLog;
using testing::kFrame;
using testing::Recorder;

// Checks when a prefab's builder runs and what becomes of the tree it builds. One sample per world
// is built on first request and kept asleep, while each Instantiate runs the builder again for a
// tree of its own. Price makes this visible: the builder sets its coins and Awake sets its flag,
// so coins of 40 with the flag still false mean built but never woken.
struct Price : Behaviour {
    int coins = 0;
    bool awoke = false;
    void Awake() override { awoke = true; }
};

// A building: a root with a price and a stock point child.
Prefab MakeBuilding(int* builds = nullptr) {
    // The pointer is kept in the builder, so the counter must live as long as the prefab is used;
    // null means no counting.
    return Prefab("Building", [builds](GameObject& root) {
        if (builds)
            ++*builds;
        root.AddComponent<Price>().coins = 40;
        GameObject& point = root.world().CreateObject("StockPoint", &root.transform());
        point.transform().SetLocalPosition({0, 1, 0});
    });
}

TEST(Prefab, SampleIsInactiveOutsideEveryScene) {
    World world;
    int builds = 0;
    const Prefab building = MakeBuilding(&builds);
    const GameObject& sample = world.PrefabSample(building);
    EXPECT_EQ(&world.PrefabSample(building), &sample) << "built once";
    EXPECT_EQ(builds, 1);

    EXPECT_EQ(sample.GetComponent<Price>()->coins, 40);
    EXPECT_FALSE(sample.GetComponent<Price>()->awoke);
    EXPECT_FALSE(sample.activeInHierarchy());
    EXPECT_EQ(sample.scene(), nullptr);
    // A search of the world must miss the sample, or designer values would be taken for a building
    // in play.
    EXPECT_EQ(world.FindObjectOfType<Price>(true), nullptr);
    world.Step(kFrame);
    EXPECT_FALSE(sample.GetComponent<Price>()->hasStarted());
}

TEST(Prefab, InstancesAreFreshAndIndependentOfTheSampleAndEachOther) {
    World world;
    int builds = 0;
    const Prefab building = MakeBuilding(&builds);
    const GameObject& sample = world.PrefabSample(building);
    GameObject& first = world.Instantiate(building);
    GameObject& second = world.Instantiate(building, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    // One build for the sample and one for each of the two instances.
    EXPECT_EQ(builds, 3);

    first.GetComponent<Price>()->coins = 99;
    first.transform().GetChild(0).gameObject().SetName("Renamed");
    EXPECT_EQ(sample.GetComponent<Price>()->coins, 40);
    EXPECT_EQ(second.GetComponent<Price>()->coins, 40);
    EXPECT_EQ(second.transform().GetChild(0).name(), "StockPoint");
    // The root's position (5, 0, 0) plus the child's local (0, 1, 0); the quaternion is the
    // identity, with w first.
    EXPECT_EQ(second.transform().GetChild(0).position(), glm::vec3(5, 1, 0));
    EXPECT_TRUE(first.GetComponent<Price>()->awoke);
    EXPECT_EQ(first.name(), "Building");
    // Counts the two instances and not the sample.
    EXPECT_EQ(world.FindObjectsOfType<Price>().size(), 2u);

    world.DestroyImmediate(first);
    EXPECT_EQ(sample.GetComponent<Price>()->coins, 40);
}

TEST(Prefab, InstantiateUnderAParentTakesItsActivity) {
    World world;
    GameObject& pool = world.CreateObject("Pool");
    pool.SetActive(false);
    GameObject& piece = world.Instantiate(MakeBuilding(), &pool.transform());
    EXPECT_EQ(piece.ScenePath(), "Pool/Building");
    // Under an inactive parent the piece is built, but its Awake waits until the pool is switched
    // on.
    EXPECT_FALSE(piece.GetComponent<Price>()->awoke);
    pool.SetActive(true);
    EXPECT_TRUE(piece.GetComponent<Price>()->awoke);
}

TEST(Prefab, ABuilderThatThrowsLeavesNothingBehind) {
    HookLog log;
    World world;
    const Prefab broken("Broken", [&log](GameObject& root) {
        // Both objects and their recorders exist before the throw, so there is a half-built tree
        // to clear away.
        root.AddComponent<Recorder>(log, "root");
        root.world().CreateObject("child", &root.transform()).AddComponent<Recorder>(log, "child");
        throw std::runtime_error("missing upgrade table");
    });
    EXPECT_THROW(world.Instantiate(broken), std::runtime_error);
    EXPECT_THROW((void)world.PrefabSample(broken), std::runtime_error);
    // Checked after both failed calls, so neither the instance nor the sample may leave objects
    // behind.
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_TRUE(log.lines.empty()) << "nothing of a half-built tree wakes";
    // An empty prefab fails with a different kind of error from the builder's own, which passes
    // through to the caller.
    EXPECT_THROW(world.Instantiate(Prefab()), std::logic_error);
}

}  // namespace
}  // namespace hexisle
