// Solid contact reports of the physics step: a controller or a body touching a solid collider,
// once per contact, to both sides, never for triggers, never to inactive objects.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/physics_test_recorder.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using physics_test::Enter;
using physics_test::Exit;
using physics_test::TriggerEvent;
using physics_test::TriggerRecorder;

constexpr float kStep = 0.02f;

class CollisionRecorder : public Component {
  public:
    explicit CollisionRecorder(std::vector<TriggerEvent>& log) : log_(log) {}

    void OnCollisionEnter(const Collision& collision) override {
        log_.push_back(Enter(name(), collision.gameObject->name()));
        last = collision;
        if (onReport)
            onReport();
    }
    void OnCollisionExit(const Collision& collision) override {
        log_.push_back(Exit(name(), collision.gameObject->name()));
        last = collision;
        if (onReport)
            onReport();
    }

    Collision last;
    std::function<void()> onReport;

  private:
    std::vector<TriggerEvent>& log_;
};

class PhysicsCollisions : public ::testing::Test {
  protected:
    CharacterController& Worker(glm::vec3 position) {
        GameObject& object = world.CreateObject("worker");
        object.transform().SetPosition(position);
        auto& controller = object.AddComponent<CharacterController>();
        controller.SetRadius(0.5f);
        object.AddComponent<CollisionRecorder>(log);
        return controller;
    }
    // A wall whose near face is the plane x = 2.
    BoxCollider& Wall(bool trigger = false) {
        GameObject& object = world.CreateObject("wall");
        object.transform().SetPosition({2.5f, 1.5f, 0});
        auto& wall = object.AddComponent<BoxCollider>();
        wall.SetSize({1, 3, 10});
        wall.SetTrigger(trigger);
        object.AddComponent<CollisionRecorder>(log);
        return wall;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kStep);
    }
    std::vector<TriggerEvent> TakeLog() { return std::exchange(log, {}); }

    World world;
    std::vector<TriggerEvent> log;
};

TEST_F(PhysicsCollisions, AControllerPressingOnAWallTouchesItOnceUntilItWalksAway) {
    CharacterController& worker = Worker({0, 0, 0});
    Wall();
    Steps(1);
    EXPECT_TRUE(TakeLog().empty());

    // Pushed against the wall for several frames: one contact, however long it lasts.
    for (int i = 0; i < 5; ++i) {
        worker.Move({1.f, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(TakeLog(), (std::vector{Enter("worker", "wall"), Enter("wall", "worker")}));

    worker.Move({0, 0, 1.f});  // sliding along it keeps the contact
    Steps(1);
    EXPECT_TRUE(TakeLog().empty());

    worker.Move({-1.f, 0, 0});
    Steps(1);
    EXPECT_EQ(TakeLog(), (std::vector{Exit("worker", "wall"), Exit("wall", "worker")}));
    EXPECT_EQ(world.System<PhysicsWorld>().pairCount(), 0u);
}

TEST_F(PhysicsCollisions, TheCollisionNamesTheOtherSideAndPointsAwayFromIt) {
    CharacterController& worker = Worker({0, 0, 0});
    BoxCollider& wall = Wall();
    worker.Move({2.f, 0, 0});
    Steps(1);

    const Collision& heardByWorker = worker.GetComponent<CollisionRecorder>()->last;
    EXPECT_EQ(heardByWorker.collider.get(), &wall);
    EXPECT_EQ(heardByWorker.gameObject.get(), &wall.gameObject());
    EXPECT_NEAR(heardByWorker.point.x, 2.f, 1e-3f) << "on the wall's near face";
    EXPECT_NEAR(heardByWorker.normal.x, -1.f, 1e-3f) << "from the wall towards the worker";

    const Collision& heardByWall = wall.GetComponent<CollisionRecorder>()->last;
    EXPECT_EQ(heardByWall.collider.get(), &worker);
    EXPECT_NEAR(heardByWall.normal.x, 1.f, 1e-3f);
}

TEST_F(PhysicsCollisions, ABodyGlidingThroughASolidTouchesItOnEntryAndLeavesOnce) {
    Wall();
    GameObject& ball = world.CreateObject("ball");
    ball.transform().SetPosition({0, 1, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    ball.AddComponent<Rigidbody>().SetVelocity({10, 0, 0});  // 0.2 per step
    ball.AddComponent<CollisionRecorder>(log);

    Steps(8);  // its side passes the face at x = 2 on the eighth step
    EXPECT_EQ(TakeLog(), (std::vector{Enter("wall", "ball"), Enter("ball", "wall")}));
    Steps(12);
    EXPECT_EQ(TakeLog(), (std::vector{Exit("wall", "ball"), Exit("ball", "wall")}));
}

TEST_F(PhysicsCollisions, TriggersAndSolidsWithoutABodyNeverReportCollisions) {
    // A trigger wall gives trigger reports only.
    Worker({1.6f, 0, 0});
    BoxCollider& zone = Wall(true);
    zone.gameObject().AddComponent<TriggerRecorder>(log);
    Steps(1);
    EXPECT_EQ(TakeLog(), (std::vector{Enter("wall", "worker")})) << "the trigger's hook only";

    // Two solids that stay put overlap without a word.
    World still;
    std::vector<TriggerEvent> stillLog;
    for (const float x : {0.f, 0.5f}) {
        GameObject& object = still.CreateObject("box");
        object.transform().SetPosition({x, 0, 0});
        object.AddComponent<BoxCollider>();
        object.AddComponent<CollisionRecorder>(stillLog);
    }
    still.Step(kStep);
    EXPECT_TRUE(stillLog.empty());
    EXPECT_EQ(still.System<PhysicsWorld>().pairCount(), 0u);
}

TEST_F(PhysicsCollisions, InactiveObjectsHearNothingAndReactivationTouchesAfresh) {
    CharacterController& worker = Worker({0, 0, 0});
    BoxCollider& wall = Wall();
    worker.Move({2.f, 0, 0});
    Steps(1);
    EXPECT_EQ(TakeLog(), (std::vector{Enter("worker", "wall"), Enter("wall", "worker")}));

    // Off: the contact goes without an exit; back on while still touching: a fresh enter.
    worker.gameObject().SetActive(false);
    Steps(2);
    EXPECT_TRUE(TakeLog().empty());
    worker.gameObject().SetActive(true);
    Steps(1);
    EXPECT_EQ(TakeLog(), (std::vector{Enter("worker", "wall"), Enter("wall", "worker")}));

    // The worker hears the exit first and switches the wall off: the wall hears nothing.
    worker.GetComponent<CollisionRecorder>()->onReport = [&] {
        wall.gameObject().SetActive(false);
    };
    worker.Move({-2.f, 0, 0});
    Steps(1);
    EXPECT_EQ(TakeLog(), (std::vector{Exit("worker", "wall")}));
}

}  // namespace
}  // namespace hexisle
