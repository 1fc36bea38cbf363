// CharacterController: walking on the ground plane, sliding along solid colliders and never
// passing through them, whatever the length of one Move.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/hex_prism_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/shape_queries.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Moves a CharacterController against solid shapes and the ground plane and checks where it ends
// up and which flags it reports. The fixture places workers and obstacles in one world, and
// Clearance measures the gap between a worker's capsule core and an obstacle after a Move.
// Positions are read straight after Move, with no world step between; a step is run only where the
// velocity depends on the frame's length. Small tolerances allow for the controller stopping
// slightly off a surface.
class PhysicsController : public ::testing::Test {
  protected:
    CharacterController& Worker(glm::vec3 position = {0, 0, 0}) {
        GameObject& object = world.CreateObject("worker");
        object.SetTag("Player");
        object.transform().SetPosition(position);
        return object.AddComponent<CharacterController>();
    }
    GameObject& Obstacle(glm::vec3 position) {
        GameObject& object = world.CreateObject("obstacle");
        object.transform().SetPosition(position);
        return object;
    }
    // How far the capsule's core stays from the obstacle's surface; at least the radius if clear.
    static float Clearance(const CharacterController& worker, const Collider& obstacle) {
        // The shape is a variant, and std::get throws if it holds anything but a capsule. Distance
        // is taken from the segment a to b, the core, so a capsule that just touches gives its
        // radius and not zero.
        const auto capsule = std::get<CapsuleShape>(worker.worldShape());
        return NearestToSegment(obstacle.worldShape(), capsule.a, capsule.b).distance;
    }

    World world;
};

TEST_F(PhysicsController, SlidesAlongAWallInOneLongMove) {
    CharacterController& worker = Worker();
    auto& wall = Obstacle({2.5f, 1.5f, 0}).AddComponent<BoxCollider>();
    wall.SetSize({1, 3, 40});

    // The wall's near face is at x = 2.5 - 0.5 = 2, so with radius 0.5 the worker may reach x =
    // 1.5. Unblocked, the move would end at x = 10, well behind the wall. The small downward part
    // presses the worker onto the ground, which sets Below.
    const CollisionFlags flags = worker.Move({10, -0.2f, 5});
    const glm::vec3 at = worker.transform().position();
    EXPECT_LE(at.x, 1.5f + 1e-3f) << "stopped at the wall's face, radius away";
    EXPECT_GT(at.x, 1.49f);
    EXPECT_NEAR(at.z, 5.f, 1e-3f) << "the part along the wall is kept";
    EXPECT_FLOAT_EQ(at.y, 0.f) << "the ground plane holds it up";
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(worker.isGrounded());
    EXPECT_GE(Clearance(worker, wall), worker.radius() - 1e-3f);
}

TEST_F(PhysicsController, NeverPassesThroughAnySolidShape) {
    // make adds the collider to the obstacle and may turn the obstacle first, so it has to run
    // before the worker moves.
    struct Case {
        const char* name;
        std::function<Collider&(GameObject&)> make;
    };
    // Each obstacle's local +x points away from the worker and is too wide to walk around.
    const Case cases[] = {
        {"thin box",
         [](GameObject& o) -> Collider& {
             auto& box = o.AddComponent<BoxCollider>();
             // Only 0.02 thick, so a motion tested at its end point alone would jump over it.
             box.SetSize({0.02f, 2, 1000});
             return box;
         }},
        {"turned box",
         [](GameObject& o) -> Collider& {
             o.transform().SetEulerAngles({0, 30, 0});
             auto& box = o.AddComponent<BoxCollider>();
             box.SetSize({0.3f, 2, 1000});
             return box;
         }},
        {"hex prism",
         [](GameObject& o) -> Collider& {
             auto& hex = o.AddComponent<HexPrismCollider>();
             hex.SetCircumradius(0.4f);
             hex.SetHeight(2);
             return hex;
         }},
        {"sphere", [](GameObject& o) -> Collider& { return o.AddComponent<SphereCollider>(); }},
        {"lying capsule",
         [](GameObject& o) -> Collider& {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             // Lying along z, the capsule turns its long side towards the worker, who comes along
             // x.
             capsule.SetDirection(CapsuleAxis::Z);
             capsule.SetRadius(0.1f);
             capsule.SetHeight(4);
             return capsule;
         }},
    };
    for (const Case& c : cases) {
        // The shortest move ends before the obstacle at x = 1, while the others would end beyond
        // it if nothing blocked them.
        for (const float length : {0.3f, 3.f, 400.f}) {
            // A world for each shape and length, so no earlier obstacle or worker stands in the
            // way.
            World caseWorld;
            GameObject& object = caseWorld.CreateObject("worker");
            auto& worker = object.AddComponent<CharacterController>();
            worker.SetRadius(0.3f);
            GameObject& obstacle = caseWorld.CreateObject("obstacle");
            obstacle.transform().SetPosition({1.f, 1.f, 0.f});
            Collider& collider = c.make(obstacle);
            worker.Move({length, 0, 0});
            const glm::vec3 fromObstacle =
                object.transform().position() - obstacle.transform().position();
            // Negative means the worker is still on the side it started from. Measuring along the
            // obstacle's own right axis keeps this true for the turned box, where the worker may
            // slide far along z and x alone would say little.
            EXPECT_LT(glm::dot(fromObstacle, obstacle.transform().right()), 0.f)
                << c.name << " " << length;
            EXPECT_GE(Clearance(worker, collider), worker.radius() - 1e-3f)
                << c.name << " " << length;
        }
    }
}

TEST_F(PhysicsController, SlidesAroundAPostItDoesNotMeetHeadOn) {
    CharacterController& worker = Worker();
    // The centre lies at z = 0.2, to one side of the path along z = 0, so the contact pushes the
    // worker towards negative z and around the post. A centre at z = 0 would be met head on, with
    // no side to slide to.
    auto& post = Obstacle({2, 1, 0.2f}).AddComponent<SphereCollider>();
    worker.Move({4, 0, 0});
    const glm::vec3 at = worker.transform().position();
    EXPECT_GT(at.x, 2.f) << "got past it";
    EXPECT_LT(at.z, 0.f) << "on the side away from the post's centre";
    EXPECT_GE(Clearance(worker, post), worker.radius() - 1e-3f);
}

TEST_F(PhysicsController, StaysOutOfACornerItIsPushedInto) {
    CharacterController& worker = Worker();
    auto& east = Obstacle({2, 1, 0}).AddComponent<BoxCollider>();
    east.SetSize({1, 2, 10});
    auto& north = Obstacle({0, 1, 2}).AddComponent<BoxCollider>();
    north.SetSize({10, 2, 1});
    worker.Move({30, 0, 30});
    const glm::vec3 at = worker.transform().position();
    // Both near faces are at 1.5, and the radius of 0.5 leaves 1 on each axis. Sliding off one
    // wall must not carry the worker into the other.
    EXPECT_NEAR(at.x, 1.f, 2e-3f);
    EXPECT_NEAR(at.z, 1.f, 2e-3f);
}

TEST_F(PhysicsController, TriggersItsOwnCollidersAndBuriedTilesDoNotBlock) {
    CharacterController& worker = Worker();
    // As a child of the worker the sphere travels with it. It sits 0.6 ahead, so if it counted as
    // an obstacle it would hinder the worker's own move.
    GameObject& reach = world.CreateObject("reach", &worker.transform());
    reach.transform().SetLocalPosition({0.6f, 1, 0});
    reach.AddComponent<SphereCollider>().SetRadius(0.4f);  // solid, but carried by the worker
    auto& zone = Obstacle({2, 1, 0}).AddComponent<BoxCollider>();
    zone.SetTrigger(true);
    auto& tile = Obstacle({4, -0.5f, 0}).AddComponent<HexPrismCollider>();
    tile.SetCircumradius(2);  // top face exactly on the ground plane
    // The path crosses the zone at x = 2 and the tile at x = 4, and the small downward part keeps
    // the worker pressed to the ground.
    worker.Move({6, -0.1f, 0});
    EXPECT_NEAR(worker.transform().position().x, 6.f, 1e-4f);
    // Compared as a whole, because HasFlag for Below would also pass if Sides were set by one of
    // the three colliders.
    EXPECT_EQ(worker.collisionFlags(), CollisionFlags::Below);
}

TEST_F(PhysicsController, GroundPlaneGroundingAndVelocity) {
    CharacterController& worker = Worker({0, 5, 0});
    worker.Move({0, -1, 0});
    EXPECT_FLOAT_EQ(worker.transform().position().y, 4.f);
    EXPECT_FALSE(worker.isGrounded());
    // From 4 this would end at -6, but the ground plane stops it at 0.
    worker.Move({0, -10, 0});
    EXPECT_FLOAT_EQ(worker.transform().position().y, 0.f);
    EXPECT_TRUE(worker.isGrounded());
    // Any rise off the plane ends the grounding; the worker is now at 0.5.
    worker.Move({0, 0.5f, 0});
    EXPECT_FALSE(worker.isGrounded());

    // The new ground lies above the worker at 0.5, so the next Move has to raise it although it
    // asks to go down.
    world.System<PhysicsWorld>().SetGroundHeight(2.f);
    // Gives the frame its length of 0.05 s, by which the motion is divided: 0.1 / 0.05 = 2 along
    // x.
    world.Step(0.05f);
    worker.Move({0.1f, -0.2f, 0});
    EXPECT_FLOAT_EQ(worker.transform().position().y, 2.f) << "lifted onto a higher ground";
    EXPECT_TRUE(worker.isGrounded());
    EXPECT_NEAR(worker.velocity().x, 2.f, 1e-4f) << "motion per second of the frame";
}

TEST_F(PhysicsController, ShortensAMotionBeyondTheStepLimitAndSaysSo) {
    CharacterController& worker = Worker();
    // Must exist before the first Move for its warning to be counted. The same capture serves both
    // moves, so the count goes from 1 to 2.
    LogCapture capture;
    worker.Move({1e6f, 0, 0});
    // The longest motion one Move carries out: kMaxSubsteps steps of half a radius each. The rest
    // of the request is dropped, not carried over.
    const float limit = CharacterController::kMaxSubsteps * 0.5f * worker.radius();
    EXPECT_NEAR(worker.transform().position().x, limit, 1e-2f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);

    worker.gameObject().SetActive(false);
    worker.Move({1, 0, 0});
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2) << "an inactive controller does not move";
}

}  // namespace
}  // namespace hexisle
