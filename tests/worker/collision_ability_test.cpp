// CollisionAbility: the worker's collision relay, on a worker walking into a wall and away.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/scene/world.hpp"
#include "worker/collision_ability.hpp"

namespace hexisle {
namespace {

// Walks a character controller into a wall and back, and checks that a relay on the same object
// passes the contact on through its signals. Each walk moves the controller and then steps the
// world. Handlers write down what they receive, and the full list is compared, so a repeated enter
// or exit fails the test.
constexpr float kFrameSeconds = 0.02f;

class CollisionRelay : public ::testing::Test {
  protected:
    CollisionRelay() {
        GameObject& wallObject = world.CreateObject("Wall");
        // With a width of 1 the near face stands at x = 2.5 - 0.5 = 2, and with a height of 3 the
        // wall reaches from y = 0 to 3.
        wallObject.transform().SetPosition({2.5f, 1.5f, 0});
        wall = wallObject.AddComponent<BoxCollider>();
        wall->SetSize({1, 3, 10});

        GameObject& worker = world.CreateObject("Worker");
        controller = worker.AddComponent<CharacterController>();
        relay = worker.AddComponent<CollisionAbility>();
    }

    void Walk(glm::vec3 motion) {
        controller->Move(motion);
        world.Step(kFrameSeconds);
    }

    World world;
    Ref<BoxCollider> wall;
    Ref<CharacterController> controller;
    Ref<CollisionAbility> relay;
};

TEST_F(CollisionRelay, TakesItsObjectsControllerAtCreationAndNoBody) {
    EXPECT_EQ(relay->characterController.get(), controller.get());
    EXPECT_TRUE(relay->rb.IsMissing());
}

TEST_F(CollisionRelay, RaisesEnterAndExitWithTheCollisionOncePerContact) {
    std::vector<std::string> heard;
    std::vector<Collision> collisions;
    // The handlers hold the vectors by reference. The connections are declared after the vectors,
    // so they are destroyed first and no handler outlives its data.
    const ScopedConnection enter = relay->CollisionEnter.Connect([&](const Collision& collision) {
        heard.push_back("enter " + collision.gameObject->name());
        collisions.push_back(collision);
    });
    const ScopedConnection exit = relay->CollisionExit.Connect([&](const Collision& collision) {
        heard.push_back("exit " + collision.gameObject->name());
    });

    Walk({0.5f, 0, 0});
    EXPECT_TRUE(heard.empty()) << "still half a unit short of the wall";
    // Three pushes in a row keep the worker against the wall, yet only one enter may be heard. The
    // step back then gives the single exit.
    for (int i = 0; i < 3; ++i)
        Walk({1.f, 0, 0});
    Walk({-2.f, 0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Wall", "exit Wall"}));
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0].collider.get(), wall.get());
}

}  // namespace
}  // namespace hexisle
