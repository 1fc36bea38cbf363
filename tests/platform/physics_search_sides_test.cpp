// Which side of a pair searches: when every collider changed since the last step, the still solid
// ones leave their pairs to their partners, and each pair still begins and ends exactly once.
#include <gtest/gtest.h>

#include <vector>

#include "physics_test_recorder.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using physics_test::Enter;
using physics_test::Exit;
using physics_test::TriggerEvent;
using physics_test::TriggerRecorder;

constexpr float kStep = 0.02f;
constexpr glm::vec3 kAway{10.f, 0.f, 0.f};

struct Pair {
    World world;
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<TriggerEvent> log;
    GameObject& ground = Make("ground", false);
    GameObject& reach = Make("reach", true);

    GameObject& Make(const char* name, bool trigger) {
        GameObject& object = world.CreateObject(name);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetTrigger(trigger);
        object.AddComponent<TriggerRecorder>(log);
        return object;
    }
    static void MoveTo(GameObject& object, glm::vec3 at) {
        object.transform().SetPosition(at);
        object.GetComponent<SphereCollider>()->SyncTransform();
    }
    std::vector<TriggerEvent> Step() {
        log.clear();
        physics.FixedStep(kStep);
        return log;
    }
};

TEST(PhysicsSearchSides, ANewStillSolidAndANewTriggerPairOnce) {
    Pair pair;
    EXPECT_EQ(pair.Step(), (std::vector{Enter("ground", "reach"), Enter("reach", "ground")}));
    EXPECT_EQ(pair.physics.pairCount(), 1u);
    EXPECT_TRUE(pair.Step().empty());
}

// Both sides moved before one step, so both search or only the trigger does; and with one side
// moved, that side searches alone. Each way the pair ends, and begins again, once.
struct MoveCase {
    const char* name;
    bool moveGround;
    bool moveReach;
};
class PhysicsSearchSidesMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PhysicsSearchSidesMoves, EndAndBeginThePairOnce) {
    const MoveCase& moves = GetParam();
    Pair pair;
    pair.Step();
    const auto moveBoth = [&](glm::vec3 groundAt, glm::vec3 reachAt) {
        if (moves.moveGround)
            Pair::MoveTo(pair.ground, groundAt);
        if (moves.moveReach)
            Pair::MoveTo(pair.reach, reachAt);
    };
    moveBoth(kAway, -kAway);
    EXPECT_EQ(pair.Step(), (std::vector{Exit("ground", "reach"), Exit("reach", "ground")}));
    EXPECT_EQ(pair.physics.pairCount(), 0u);
    moveBoth(glm::vec3(0.f), glm::vec3(0.f));
    EXPECT_EQ(pair.Step(), (std::vector{Enter("ground", "reach"), Enter("reach", "ground")}));
    EXPECT_EQ(pair.physics.pairCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Moves, PhysicsSearchSidesMoves,
                         ::testing::Values(MoveCase{"Both", true, true},
                                           MoveCase{"GroundOnly", true, false},
                                           MoveCase{"ReachOnly", false, true}),
                         [](const auto& testCase) { return testCase.param.name; });

// A solid re-armed with nothing changed but its own return is not noted as a layer change; its
// partner, which remembers the pair, must not be left to restore without the solid searching.
TEST(PhysicsSearchSides, AStillSolidBackUnchangedBesideARearmedTriggerPairsOnce) {
    Pair pair;
    pair.Step();
    auto* ground = pair.ground.GetComponent<SphereCollider>();
    auto* reach = pair.reach.GetComponent<SphereCollider>();
    ground->SetEnabled(false);
    ground->SetEnabled(true);
    reach->SetEnabled(false);
    reach->SetEnabled(true);
    EXPECT_EQ(pair.Step(), (std::vector{Enter("ground", "reach"), Enter("reach", "ground")}));
    EXPECT_EQ(pair.physics.pairCount(), 1u);
}

}  // namespace
}  // namespace hexisle
